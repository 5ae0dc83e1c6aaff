// The texts of the figures beyond the nine results (the advice, the
// details window): a few significant digits, the decimal comma, the unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// Whether a figure keeps its zeros after the comma: "20" for a current in a
// sentence, "20,0" beside "15,2" in a table.
enum class TrailingZeros { Dropped, Kept };

// `value` (not negative, finite) at `digits` significant digits, rounded
// half up from its fifteen-digit decimal, with a decimal comma, a thousands point and, unless kept, no
// trailing zeros: 18.1818 -> "18,2", 1000 -> "1.000", 0.00001 -> "0,00001",
// 20 -> "20" or "20,0".
std::string significantText(double value, int digits, TrailingZeros zeros = TrailingZeros::Dropped);

// A resistance in Ω, kΩ or MΩ at `digits` significant digits, the figures
// of a standard value of a series with that many: "330 Ω", "4,7 kΩ",
// "12,1 kΩ", "10 MΩ".
std::string ohmsText(double ohms, int digits);

// A power rating: "⅛ W", "¼ W", "½ W", "1 W" ... "5 W".
std::string ratingText(double watts);

// The rating a resistor needs (powerRatingFor), as a figure of its own:
// "¼ W", or "5 W yetmez" when even the largest rating falls short.
std::string neededRatingText(std::optional<double> rating);

// A percentage (not negative, finite) after the percent sign: whole from
// 10 on, two significant digits below, so a small one does not read as 0:
// 21.05 -> "%21", 5.26 -> "%5,3", 0.5 -> "%0,5".
std::string percentText(double percent);
// A whole number with the thousands point: 1000 -> "1.000", -5 -> "-5".
std::string countText(std::int64_t count);

}  // namespace core
