// Inside the core only: exact rational numbers, for every figure beyond the
// nine results.
//
// The inputs are decimals as typed (12,5 V is 125/10 V), and the answers to
// "at or above", "more current than asked" or "at least twice the power"
// must not turn on the last bit of a binary value: 470 Ω from 7,37 V over
// three 2,3 V LEDs gives exactly 1 mA, not a hair more. With fractions of
// whole numbers of any size every step is exact, and the same on every
// platform and under every compiler setting; only the shown digits are
// rounded, half up, once.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core::exact {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The value of a number text as parse real reads it (blanks, sign, digits
// with at most one comma, an exponent of up to three digits, blanks), as
// the fraction it stands for; none for a text that is no such number.
std::optional<Rational> parse(std::string_view text);

// The decimal a double stands for: the shortest text that reads back as
// it, so 1.7 (a LED type's voltage) is 17/10 and not the binary value next
// to it. For a double that was read from a decimal of up to 15 significant
// digits, that is the decimal itself. `value` must be finite.
Rational decimalOf(double value);

// 10^exponent.
Rational powerOfTen(int exponent);

// The double nearest to `value` (ties to even), for machine-read output and
// the drawing; infinite beyond the double range.
double toDouble(const Rational& value);

// `value` (positive) at `digits` significant digits, rounded half up: the
// digits, and the power of ten of the first of them (1234,5 at 4 digits:
// "1235", 3).
struct SignificantDigits {
    std::string figures;
    int exponent;
};
SignificantDigits significantDigits(const Rational& value, int digits);

}  // namespace core::exact
