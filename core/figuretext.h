// The texts of the figures the program works out beyond the nine results
// (the resistor to buy, the worst-case currents): rounded to a few
// significant digits, in Turkish with the decimal comma, the percent sign
// first ("%21") and the power ratings as shops name them ("¼ W").
#pragma once

#include <optional>
#include <string>

namespace core {

// Whether a figure rounded to fewer digits keeps its zeros after the
// comma: "20" for a current in a sentence, "20,0" beside "15,2" in a table.
enum class TrailingZeros { Dropped, Kept };

// `value` (not negative, finite) rounded to nearest at `digits` significant
// digits, with a decimal comma and a thousands point: 18.1818 -> "18,2",
// 1000 -> "1.000", 0.00001 -> "0,00001", 20 -> "20" or "20,0".
std::string significantText(double value, int digits, TrailingZeros zeros = TrailingZeros::Dropped);

// A resistance with its unit, two significant digits: "300 Ω", "4,7 kΩ", "1 MΩ".
std::string ohmsText(double ohms);

// A power rating of PowerRatings: "⅛ W", "¼ W", "½ W", "1 W" ... "5 W".
std::string ratingText(double watts);

// What the rating means for the user: "¼ W direnç yeterli", or
// "5 W direnç yetmez" when even the largest rating falls short.
std::string ratingVerdictText(std::optional<double> rating);

// A percentage (not negative, finite) after the percent sign: whole from
// 10 on, two significant digits below, so a small one does not read as 0:
// 21.05 -> "%21", 5.26 -> "%5,3", 0.5 -> "%0,5".
std::string percentText(double percent);

}  // namespace core
