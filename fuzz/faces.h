// Whether a text the program shows can be drawn with the window's own
// faces: every character well-formed UTF-8 and among the glyphs the faces
// are cut to. The set comes from the script that cuts them (made at build
// time into faces_characters.inc), not from the core.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace oracle {

namespace faces {

inline constexpr char32_t kCharacters[] = {
#include "faces_characters.inc"
};

// The next character of `text` from `at`, moving `at` past it; none
// (U+FFFFFFFF) for a malformed sequence: a stray continuation byte, a cut
// sequence, an overlong form, a surrogate or a value beyond U+10FFFF.
inline char32_t nextCharacter(std::string_view text, std::size_t& at) {
    constexpr char32_t kMalformed = 0xFFFFFFFF;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    char32_t c;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07;
    } else {
        return kMalformed;
    }
    if (at + length > text.size()) return kMalformed;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return kMalformed;
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kMalformed;
    at += length;
    return c;
}

}  // namespace faces

// A line break needs no glyph: the multi-line texts break there.
inline bool inFaces(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = faces::nextCharacter(text, at);
        if (c == U'\n') continue;
        if (!std::binary_search(std::begin(faces::kCharacters), std::end(faces::kCharacters), c)) return false;
    }
    return true;
}

}  // namespace oracle
