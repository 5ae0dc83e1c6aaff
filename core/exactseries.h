// Inside the core only: the values of a series as the exact decimals the
// standard lists, and the value next to an exact resistance.
#pragma once

#include "core/eseries.h"
#include "core/exact.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace core::exact {

// The i-th value from 1 Ω to 10 MΩ, as standardValue counts; none past the last.
std::optional<Rational> standardValue(const ResistorSeries& series, std::size_t index);

// The smallest value at or above `ohms`: 1 Ω for anything above 0 up to
// 1 Ω; none above 10 MΩ or for a resistance not above 0.
std::optional<Rational> valueAtOrAbove(const ResistorSeries& series, const Rational& ohms);

// The largest value below `ohms`; none at or below 1 Ω and above 10 MΩ.
std::optional<Rational> valueBelow(const ResistorSeries& series, const Rational& ohms);

// Why a tab has no standard value for a resistance above the range.
inline constexpr std::string_view kNoStandardValue = "Standart değer yok: gereken direnç 10 MΩ'un üzerinde.";

// The series' tolerance as a fraction: 1/20 for ±5 %.
Rational toleranceOf(const ResistorSeries& series);

}  // namespace core::exact
