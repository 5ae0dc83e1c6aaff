// A field's number text as a plain number, for output that machines read.
#pragma once

#include <optional>
#include <string_view>

namespace core {

// The value a result or input text shows ("2.147.483,647", "0,3", "300"):
// thousands points dropped, the rest read as parse real does. The text's
// unit may be 10^powerOfTen of the base unit (a current in mA: -3, a
// resistance in GΩ: 9); the value is in the base unit, the exact decimal
// the text stands for rounded once to the nearest double, so "20" mA is
// 0.02 A and not the double next to it. None for a text that is no number
// (the empty text, the tolerance note) or beyond the double range.
std::optional<double> plainNumber(std::string_view fieldText, int powerOfTen = 0);

// The decimal a double stands for (its shortest text: 5.5, not the binary
// value next to it) times 10^powerOfTen, as the nearest double: a percent
// as a fraction (-2), milliamperes as amperes (-3).
double scaledDecimal(double value, int powerOfTen);

}  // namespace core
