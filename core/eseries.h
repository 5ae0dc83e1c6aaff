// The standard series of resistor values E6 to E192 (IEC 60063), and the
// series value next to a resistance on either side.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace core {

// A series of preferred resistor values: its name, its tolerance and its
// values within one decade as whole numbers of `digits` figures (10 ... 91
// for the two-figure series E6 to E24, 100 ... 988 for E48 to E192).
struct ResistorSeries {
    std::string_view name;           // "E24"
    double tolerance;                // a fraction: 0.05 for ±5 %
    std::string_view toleranceText;  // as the window shows it: "±%5"
    int digits;                      // significant figures of a value: 2 or 3
    std::span<const int> decade;     // ascending, from 10 or 100
};
extern const ResistorSeries E6;    // ±20 %
extern const ResistorSeries E12;   // ±10 %
extern const ResistorSeries E24;   // ±5 %
extern const ResistorSeries E48;   // ±2 %
extern const ResistorSeries E96;   // ±1 %
extern const ResistorSeries E192;  // ±0,5 %

// All six, from the coarsest to the finest.
extern const std::array<const ResistorSeries*, 6> AllResistorSeries;

// The series of that name ("E96"), nullptr when there is none.
const ResistorSeries* findResistorSeries(std::string_view name);

// 10^0 ... 10^9, each exact as a double.
inline constexpr std::array<double, 10> PowersOfTen = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// figures × 10^exponent, for an exponent of -9 ... 9, as the double nearest
// to that decimal: one multiplication or division of two exact values, so
// 1,2 Ω is 12 / 10 (not 12 × 0,1), the same double as the text "1,2" gives.
double decimalValue(long long figures, int exponent);

// The values of a series cover every decade from 1 Ω up to this, 10 MΩ.
inline constexpr double kSmallestStandardOhms = 1;
inline constexpr double kLargestStandardOhms = 10e6;

// The smallest value of the series at or above `ohms`: 1 Ω for anything
// from just above 0 up to 1 Ω, none above 10 MΩ, and none for a value
// that is not above 0 (no resistor is needed) or not a number.
std::optional<double> standardValueAtOrAbove(const ResistorSeries& series, double ohms);

// The largest value of the series below `ohms`: none at or below 1 Ω,
// where the series has nothing smaller, above 10 MΩ, where the series no
// longer reaches, and for a value that is not a number.
std::optional<double> standardValueBelow(const ResistorSeries& series, double ohms);

// Every value of the series from 1 Ω to 10 MΩ in ascending order, the
// i-th of them: the double nearest to the decimal value, so 1,2 Ω is the
// same double as the text "1,2" gives. None past the last (10 MΩ).
std::optional<double> standardValue(const ResistorSeries& series, std::size_t index);

}  // namespace core
