#include "core/figuretext.h"

#include <charconv>
#include <cstddef>

namespace core {

namespace {

// The significant digits a double holds for sure.
constexpr int kDoubleDigits = 15;

}  // namespace

std::string significantText(double value, int digits) {
    // First the value's fifteen digits, then those rounded to `digits`,
    // half up: a figure that is a tie in decimals, such as 9 V × 7/360 A =
    // 0,175 W, is held as a double just below it and would otherwise come
    // out as 0,17 where a hand calculation gives 0,18.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kDoubleDigits - 1);
    if (error != std::errc()) return "?";
    // "d.dde+XX": the figures without the point, then the exponent.
    std::string figures;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') figures += *p;
    int exponent = 0;
    if (p != end) {
        ++p;
        if (p != end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    if (digits < int(figures.size())) {
        const bool up = figures[std::size_t(digits)] >= '5';
        figures.resize(std::size_t(digits));
        for (std::size_t i = figures.size(); up && i-- > 0;) {
            if (figures[i] != '9') {
                ++figures[i];
                break;
            }
            figures[i] = '0';
            if (i == 0) {  // 9,99 -> 10,0
                figures.insert(figures.begin(), '1');
                figures.pop_back();
                ++exponent;
            }
        }
    }
    const int integerDigits = exponent + 1;
    std::string integer, fraction;
    if (integerDigits <= 0) {
        integer = "0";
        fraction = std::string(std::size_t(-integerDigits), '0') + figures;
    } else if (std::size_t(integerDigits) >= figures.size()) {
        integer = figures + std::string(std::size_t(integerDigits) - figures.size(), '0');
    } else {
        integer = figures.substr(0, std::size_t(integerDigits));
        fraction = figures.substr(std::size_t(integerDigits));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) text += '.';
        text += integer[i];
    }
    if (!fraction.empty()) text += ',' + fraction;
    return text;
}

std::string ohmsText(double ohms, int digits) {
    if (ohms >= 1e6) return significantText(ohms / 1e6, digits) + " MΩ";
    if (ohms >= 1e3) return significantText(ohms / 1e3, digits) + " kΩ";
    return significantText(ohms, digits) + " Ω";
}

std::string ratingText(double watts) {
    if (watts == 0.125) return "⅛ W";
    if (watts == 0.25) return "¼ W";
    if (watts == 0.5) return "½ W";
    return significantText(watts, 1) + " W";
}

}  // namespace core
