// The texts of the figures beyond the nine results (the advice, the
// details window): a few significant digits, the decimal comma, the unit.
#pragma once

#include <string>

namespace core {

// `value` (not negative, finite) rounded to nearest at `digits` significant
// digits, with a decimal comma, a thousands point and no trailing zeros:
// 18.1818 -> "18,2", 1000 -> "1.000", 0.00001 -> "0,00001".
std::string significantText(double value, int digits);

// A resistance in Ω, kΩ or MΩ at `digits` significant digits, the figures
// of a standard value of a series with that many: "330 Ω", "4,7 kΩ",
// "12,1 kΩ", "10 MΩ".
std::string ohmsText(double ohms, int digits);

// A power rating: "⅛ W", "¼ W", "½ W", "1 W" ... "5 W".
std::string ratingText(double watts);

}  // namespace core
