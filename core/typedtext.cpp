#include "core/typedtext.h"

#include <array>
#include <utility>

namespace core {

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

// The capitals whose small letter is not the ASCII one (and "I", whose
// small letter in Turkish is the dotless "ı").
constexpr std::array<Replacement, 10> kSmallLetters = {{
    {"I", "ı"},
    {"İ", "i"},
    {"Ç", "ç"},
    {"Ğ", "ğ"},
    {"Ö", "ö"},
    {"Ş", "ş"},
    {"Ü", "ü"},
    {"Â", "â"},
    {"Î", "î"},
    {"Û", "û"},
}};

constexpr std::array<Replacement, 9> kPlainLetters = {{
    {"ç", "c"},
    {"ğ", "g"},
    {"ı", "i"},
    {"ö", "o"},
    {"ş", "s"},
    {"ü", "u"},
    {"â", "a"},
    {"î", "i"},
    {"û", "u"},
}};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 sequence at the start of `text` and its code
// point; 0 when it is none (a stray or missing continuation byte, an
// overlong form, a surrogate, beyond U+10FFFF).
std::size_t decode(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    char32_t least;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

// `text` with each source of `table` replaced, and with the ASCII capitals
// lowered when `lowerAscii`.
template <std::size_t N>
std::string replaced(std::string_view text, const std::array<Replacement, N>& table, bool lowerAscii) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        bool found = false;
        for (const auto& [from, to] : table)
            if (text.substr(0, from.size()) == from) {
                result += to;
                text.remove_prefix(from.size());
                found = true;
                break;
            }
        if (found) continue;
        const char c = text.front();
        result += lowerAscii && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        text.remove_prefix(1);
    }
    return result;
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '-' || c == '_'; }

}  // namespace

std::string turkishLowerCase(std::string_view text) { return replaced(text, kSmallLetters, true); }

std::string withoutMarks(std::string_view text) {
    // The combining marks (U+0300 ... U+036F) of a letter typed in two parts
    // ("i" and the combining dot of "İ") go with the marks of whole letters.
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = decode(text.substr(i), codePoint);
        if (length == 0) {
            kept += text[i++];
            continue;
        }
        if (codePoint < 0x300 || codePoint > 0x36F) kept += text.substr(i, length);
        i += length;
    }
    return replaced(kept, kPlainLetters, false);
}

std::string foldedName(std::string_view text) {
    const std::string plain = withoutMarks(turkishLowerCase(text));
    std::string folded;
    bool gap = false;
    for (const char c : plain) {
        if (isSeparator(c)) {
            gap = !folded.empty();
            continue;
        }
        if (gap) folded += ' ';
        gap = false;
        folded += c;
    }
    return folded;
}

std::vector<std::size_t> namesMatching(std::string_view typed, const std::vector<std::string_view>& names,
                                       bool prefixes) {
    const std::string key = foldedName(typed);
    std::vector<std::size_t> equal, begun;
    if (key.empty()) return equal;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = foldedName(names[i]);
        if (name == key)
            equal.push_back(i);
        else if (prefixes && name.compare(0, key.size(), key) == 0)
            begun.push_back(i);
    }
    return equal.empty() ? begun : equal;
}

std::string quotedText(std::string_view text, std::size_t longest) {
    std::string quoted = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == longest) {
            quoted += "…";
            break;
        }
        char32_t codePoint = 0;
        const std::size_t length = decode(text.substr(i), codePoint);
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
        if (length == 0 || control)
            quoted += kReplacementCharacter;
        else
            quoted += text.substr(i, length);
        i += length == 0 ? 1 : length;
    }
    return quoted + "\"";
}

}  // namespace core
