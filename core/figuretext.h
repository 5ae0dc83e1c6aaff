// Texts of the figures shown beyond the nine results (the resistor to buy,
// the plans of LED strings): rounded to a few significant digits, with the
// decimal comma and the thousands point, as a Turkish reader writes them.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// `value` (not negative, finite) rounded to nearest at `digits` significant
// digits, with a decimal comma, a thousands point and no trailing zeros:
// 18.1818 -> "18,2", 1000 -> "1.000", 0.00001 -> "0,00001".
std::string significantText(double value, int digits);

// A whole number with the thousands point: 1000 -> "1.000", -5 -> "-5".
std::string countText(std::int64_t count);

// A resistance with two significant digits in Ω, kΩ or MΩ: "300 Ω",
// "4,7 kΩ", "10 MΩ".
std::string ohmsText(double ohms);

// A power rating: "⅛ W", "¼ W", "½ W", "1 W" ... "5 W".
std::string ratingText(double watts);

}  // namespace core
