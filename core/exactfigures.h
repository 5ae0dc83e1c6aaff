// Inside the core only: the texts of exact figures, as every view beyond
// the nine results shows them. Each is rounded half up at its last shown
// digit from the exact value, so 9,125 mA shows as 9,13 mA and 0,0625 W as
// 0,063 W.
#pragma once

#include "core/exact.h"
#include "core/figuretext.h"

#include <optional>
#include <string>

namespace core {

namespace internal {
// The text of significant figures whose first has the power of ten
// `exponent`: decimal comma, thousands point, trailing zeros as asked.
std::string figuresText(const std::string& figures, int exponent, TrailingZeros zeros);
}  // namespace internal

namespace exact {

// `value` at `digits` significant digits: "18,2", "1.000", "0,00001"; 0
// is "0", a value below 0 its magnitude after a minus sign: "-2".
std::string significantText(const Rational& value, int digits, TrailingZeros zeros = TrailingZeros::Dropped);

// A resistance in Ω, kΩ or MΩ: "330 Ω", "4,7 kΩ", "12,1 kΩ".
std::string ohmsText(const Rational& ohms, int digits);

// A current given in amperes, in milliamperes: "18,2 mA".
std::string milliamperesText(const Rational& amperes, int digits = 3, TrailingZeros zeros = TrailingZeros::Dropped);

// A power at two significant digits: "0,12 W".
std::string wattsText(const Rational& watts);

// A voltage: "12 V".
std::string voltsText(const Rational& volts, int digits);

// A percentage after the percent sign, whole from 10 on, two significant
// digits below: "%21", "%5,3", "%0,5"; with "±" before it: "±%5".
std::string percentText(const Rational& percent);
std::string plusMinusText(const Rational& percent);

// A fraction as a percentage: 0,61 -> "%61".
std::string shareText(const Rational& fraction);

// The smallest common rating at least twice `watts`; none when even 5 W
// falls short.
std::optional<double> powerRatingFor(const Rational& watts);

}  // namespace exact
}  // namespace core
