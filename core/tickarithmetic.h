// Inside the core only: the calculation tick's own arithmetic, for the
// reader that tells what the window shows without running a whole tick.
#pragma once

#include "core/calculator.h"

#include <cstdint>
#include <optional>

namespace core::internal {

// The resistance as the calculation tick works it out, with the values
// stored as doubles where it stores them; none where the tick fails.
std::optional<double> seriesResistance(const CalculatorFields& f);

// The tick's whole ohms for `resistance`, rounded up; none outside the
// 32-bit range.
std::optional<std::int32_t> wholeOhmsOf(double resistance);

}  // namespace core::internal
