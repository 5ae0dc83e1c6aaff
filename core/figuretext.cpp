#include "core/figuretext.h"

#include "core/advice.h"
#include "core/exactfigures.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace core {

namespace {

// The significant digits a double holds for sure.
constexpr int kDoubleDigits = 15;

// The digits of a whole number with a point between thousands: "1.000".
std::string grouped(std::string_view digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

}  // namespace

namespace internal {

std::string figuresText(const std::string& figures, int exponent, TrailingZeros zeros) {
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
    if (zeros == TrailingZeros::Dropped)
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = grouped(integer);
    if (!fraction.empty()) text += ',' + fraction;
    return text;
}

}  // namespace internal

std::string significantText(double value, int digits, TrailingZeros zeros) {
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
    return internal::figuresText(figures, exponent, zeros);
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

std::string neededRatingText(std::optional<double> rating) {
    return rating ? ratingText(*rating) : ratingText(PowerRatings.back()) + " yetmez";
}

std::string percentText(double percent) { return exact::percentText(exact::decimalOf(percent)); }

std::string countText(std::int64_t count) {
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    return (count < 0 ? "-" : "") + grouped(std::to_string(magnitude));
}

namespace exact {

std::string significantText(const Rational& value, int digits, TrailingZeros zeros) {
    if (value == 0) return "0";
    // The keys type no sign, but fields filled from elsewhere may hold one;
    // the figures are those of the magnitude, as countText writes them.
    if (value < 0) return "-" + significantText(Rational(-value), digits, zeros);
    const SignificantDigits d = significantDigits(value, digits);
    return internal::figuresText(d.figures, d.exponent, zeros);
}

std::string ohmsText(const Rational& ohms, int digits) {
    if (ohms >= 1000000) return significantText(ohms / 1000000, digits) + " MΩ";
    if (ohms >= 1000) return significantText(ohms / 1000, digits) + " kΩ";
    return significantText(ohms, digits) + " Ω";
}

std::string milliamperesText(const Rational& amperes, int digits, TrailingZeros zeros) {
    return significantText(amperes * 1000, digits, zeros) + " mA";
}

std::string wattsText(const Rational& watts) { return significantText(watts, 2) + " W"; }

std::string voltsText(const Rational& volts, int digits) { return significantText(volts, digits) + " V"; }

std::string percentText(const Rational& percent) {
    // Two significant digits, one more for each decade from 100 on: from
    // 10 on a percentage is always whole ("%123", never "%120").
    int digits = 2;
    for (Rational decade = 100; percent >= decade; decade *= 10) ++digits;
    return "%" + significantText(percent, digits);
}

std::string plusMinusText(const Rational& percent) { return "±" + percentText(percent); }

std::string shareText(const Rational& fraction) { return percentText(fraction * 100); }

std::optional<double> powerRatingFor(const Rational& watts) {
    static const std::array<Rational, PowerRatings.size()> kRatings = [] {
        std::array<Rational, PowerRatings.size()> ratings;
        for (std::size_t i = 0; i < ratings.size(); ++i) ratings[i] = decimalOf(PowerRatings[i]);
        return ratings;
    }();
    const Rational twice = 2 * watts;
    for (std::size_t i = 0; i < kRatings.size(); ++i)
        if (kRatings[i] >= twice) return PowerRatings[i];
    return std::nullopt;
}

}  // namespace exact

}  // namespace core
