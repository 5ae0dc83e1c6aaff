// Independent references the fuzz targets compare the core against.
//
// Nothing here calls the core: each helper reads or builds number texts its
// own way (the C library's strtold, plain string handling), so that a fault
// in the core cannot hide behind the same fault in its checker.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "face_characters.h"  // made at build time from the text sources

namespace oracle {

// Stops the run with a message; libFuzzer keeps the input as a crash.
[[noreturn]] inline void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n  text (%zu bytes): \"", what, text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fputs("\"\n", stderr);
    std::abort();
}

inline void require(bool ok, const char* what, std::string_view text) {
    if (!ok) fail(what, text);
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A real-number text as the field grammar reads it: blanks, sign, digits
// with at most one comma (at least one of them), an exponent that stops
// reading digits once it reaches 500, blanks.
struct RealText {
    bool negative = false;
    std::string digits;   // all mantissa digits, leading zeros removed
    long exponent10 = 0;  // value = digits × 10^exponent10
};

inline std::optional<RealText> readRealText(std::string_view s) {
    RealText r;
    std::size_t p = s.find_first_not_of(' ');
    if (p == std::string_view::npos) return std::nullopt;
    if (s[p] == '+' || s[p] == '-') r.negative = s[p++] == '-';

    std::string all;
    bool sawComma = false;
    long fractionDigits = 0;
    for (; p < s.size(); ++p) {
        if (isDigit(s[p])) {
            all += s[p];
            if (sawComma) ++fractionDigits;
        } else if (s[p] == ',' && !sawComma) {
            sawComma = true;
        } else {
            break;
        }
    }
    if (all.empty() && !sawComma) return std::nullopt;

    long exponent = 0;
    if (p < s.size() && (s[p] == 'E' || s[p] == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) negativeExponent = s[p++] == '-';
        while (p < s.size() && isDigit(s[p]) && exponent < 500) exponent = exponent * 10 + (s[p++] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (p < s.size() && s[p] == ' ') ++p;
    if (p != s.size()) return std::nullopt;

    const std::size_t firstNonZero = all.find_first_not_of('0');
    r.digits = firstNonZero == std::string::npos ? std::string() : all.substr(firstNonZero);
    r.exponent10 = exponent - fractionDigits;
    return r;
}

// The decimal value of digits × 10^exponent10, correctly rounded by the C
// library (magnitude only).
inline long double referenceMagnitude(const RealText& r) {
    if (r.digits.empty()) return 0.0L;
    const std::string text = r.digits + "e" + std::to_string(r.exponent10);
    return std::strtold(text.c_str(), nullptr);
}

// An integer text as the field grammar reads it: blanks, sign, one or more
// digits to the end, 32-bit range.
inline std::optional<long long> readIntegerText(std::string_view s) {
    std::size_t p = 0;
    while (p < s.size() && s[p] == ' ') ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    const std::string_view digits = s.substr(p);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (!isDigit(c)) return std::nullopt;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::string_view significant = firstNonZero == std::string_view::npos ? "" : digits.substr(firstNonZero);
    if (significant.size() > 10) return std::nullopt;
    long long value = 0;
    for (char c : significant) value = value * 10 + (c - '0');
    if (negative) value = -value;
    if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
    return value;
}

// Puts a '.' between every three digits of an integer part, from the right.
inline std::string groupThousands(std::string_view digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

// The text of an integer text ("-1500") divided by 10^places, written as
// the result rows write decimals: grouped integer part, comma, fraction
// without trailing zeros, no comma when there is no fraction ("-1,5").
inline std::string shiftedDecimal(std::string_view integer, std::size_t places) {
    const bool negative = !integer.empty() && integer[0] == '-';
    std::string digits(negative ? integer.substr(1) : integer);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - places);
    std::string fraction = digits.substr(digits.size() - places);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string out = negative ? "-" : "";
    out += groupThousands(whole);
    if (!fraction.empty()) out += "," + fraction;
    return out;
}

// Parses a number text the program writes (comma decimal, optional
// exponent after 'E', thousands points removed first) with the C library.
inline long double readWrittenNumber(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (c == '.') continue;
        plain += c == ',' ? '.' : c;
    }
    return std::strtold(plain.c_str(), nullptr);
}

// The code points of a UTF-8 text; none when it is not well-formed UTF-8
// (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate, anything beyond U+10FFFF).
inline std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xc2 && lead < 0xe0 ? 2
                                   : lead >= 0xe0 && lead < 0xf0 ? 3
                                   : lead >= 0xf0 && lead < 0xf5 ? 4
                                                                 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xc0) != 0x80) return std::nullopt;
            point = point << 6 | (c & 0x3f);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

// Whether the window can draw every character of a text with its own faces:
// the text is UTF-8 and holds only characters the faces keep, and line
// breaks, which are no glyph.
inline bool inFaces(std::string_view text) {
    static const std::set<char32_t> kept = [] {
        const auto points = codePoints(faces::kCharacters);
        if (!points || points->empty()) fail("the faces' character list is not UTF-8", faces::kCharacters);
        return std::set<char32_t>(points->begin(), points->end());
    }();
    const auto points = codePoints(text);
    if (!points) return false;
    for (char32_t c : *points)
        if (c != '\n' && !kept.contains(c)) return false;
    return true;
}

inline void requireFaceCharacters(std::string_view text, const char* what, std::string_view context) {
    if (!inFaces(text)) fail(what, std::string(context) + " -> " + std::string(text));
}

}  // namespace oracle
