// Reading and writing the number texts of the calculator's fields.
//
// Every number the program shows or reads lives in a field text with a
// decimal comma and a thousands point, whatever the machine's locale.
// All functions are pure and accept arbitrary bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"

namespace core {

// Not empty and none of "0", "0,", ",0" and ",".
bool isFilled(std::string_view text);

// Blanks, optional sign, digits with at most one decimal comma, optional
// exponent, blanks. nullopt when the text is not such a number or the
// value does not fit the working format.
std::optional<Extended> parseReal(std::string_view text);

// Blanks, optional sign, one or more digits up to the end; 32-bit range.
std::optional<std::int32_t> parseInteger(std::string_view text);

// A working-precision value stored as a double (rounded to nearest, ties to
// even); nullopt when the double would not be finite. Values up to half a
// unit above the largest double still round down to it.
std::optional<double> toFiniteDouble(Extended value);

// Parse real, stored as a double: nullopt when the text is no number or
// its value lies beyond the double range.
std::optional<double> parseFiniteDouble(std::string_view text);

// Shortest text of up to 15 significant digits ("300", "0,0001", "1E15").
std::string generalNumberText(Extended value);

// Ten significant digits, ten decimals, thousands grouped ("1.500,0000000000").
std::string groupedFixedText(Extended value);

// Drops the zeros after the first comma, and the comma if nothing follows it.
std::string TrimTrailingZeros(std::string_view text);

}  // namespace core
