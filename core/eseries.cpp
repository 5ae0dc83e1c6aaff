/*
 * Holds the six IEC 60063 resistor series and finds standard values in them, both as doubles and,
 * in namespace exact, as exact fractions. A series spans seven decades from 1 Ω, each decade being
 * its sorted figure list scaled by a power of ten, followed by 10 MΩ as one last value. So with n
 * figures, index i names decade i / n and figure i % n, and index 7n is 10 MΩ. Every lookup first
 * finds the index of the first value at or above the wanted one through a template shared by both
 * number kinds, then turns that index, or the one before it, back into a value.
 */
#include "core/eseries.h"

#include "core/exactseries.h"

#include <algorithm>
#include <cstddef>

namespace core {

namespace {

// The decade values of IEC 60063, as the standard lists them and the shops
// stock them. They are written out rather than computed: the rounded
// geometric series 10^(i/n) differs from the list in eight places of E24
// (26, 29, 32, 35, 38, 42, 46 and 83 where the list has 27, 30, 33, 36,
// 39, 43, 47 and 82) and in one place of E192 (919 where it has 920).
constexpr std::array<int, 6> kE6Decade = {10, 15, 22, 33, 47, 68};
// Each decade list must rise strictly, because firstIndexAtOrAbove binary-searches it with
// partition_point.
constexpr std::array<int, 12> kE12Decade = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24Decade = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                            33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// The three-figure series start at 100 rather than 10; their digits field of 3 shifts the
// exponent, so 100 still means 1 Ω.
constexpr std::array<int, 48> kE48Decade = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                            178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                            316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                            562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96Decade = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192Decade = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// Seven decades, 1 Ω to 1 MΩ, then 10 MΩ alone closes the range.
constexpr std::size_t kDecades = 7;

// The value of decade figure `figures` in decade `decade` (0: 1 Ω ... 6:
// 1 MΩ), as the double nearest to the decimal value.
double decadeValue(const ResistorSeries& series, int figures, std::size_t decade) {
    // The exponent is the decade minus the figures' extra digits. E12's 27 in decade 2 is 27 ×
    // 10^(2 − 1) = 270 Ω, and E96's 274 in decade 0 is 274 × 10^-2 = 2.74 Ω.
    return decimalValue(figures, static_cast<int>(decade) - (series.digits - 1));
}

// The index (as standardValue counts) of the first value at or above
// `ohms`, for doubles and exact fractions alike: `valueOf(figures, decade)`
// is the value of a decade figure in the type of `ohms`. None for a value
// not above 0 (a NaN too) or above `largest`, 10 MΩ.
template <class Value, class ValueOf>
std::optional<std::size_t> firstIndexAtOrAbove(const ResistorSeries& series, const Value& ohms, const Value& largest,
                                               ValueOf valueOf) {
    // The negated test also rejects NaN, which compares false with everything. Values above 0 but
    // below 1 Ω are kept and land on index 0.
    if (!(ohms > 0) || ohms > largest) return std::nullopt;
    const std::size_t perDecade = series.decade.size();
    for (std::size_t decade = 0; decade < kDecades; ++decade) {
        // A decade whose largest value is still below the target is skipped whole, so the first
        // decade that reaches it holds the answer.
        if (valueOf(series.decade.back(), decade) < ohms) continue;
        // Finds the first figure whose value is not below ohms. E12 with 250 Ω stops in decade 2
        // at 27, giving index 2 × 12 + 5 = 29, which is 270 Ω.
        const auto first = std::partition_point(series.decade.begin(), series.decade.end(),
                                                [&](int figures) { return valueOf(figures, decade) < ohms; });
        return decade * perDecade + std::size_t(first - series.decade.begin());
    }
    // Reached only for values above the last figure of decade 6, up to 10 MΩ, such as 9.5 MΩ in
    // E24, whose highest decade value is 9.1 MΩ.
    return kDecades * perDecade;  // 10 MΩ
}

// The comparison uses decimalValue, so an input that is exactly the double the series gives for a
// value finds that value's own index, not the next one.
std::optional<std::size_t> indexAtOrAbove(const ResistorSeries& series, double ohms) {
    return firstIndexAtOrAbove(series, ohms, kLargestStandardOhms,
                               [&](int figures, std::size_t decade) { return decadeValue(series, figures, decade); });
}

}  // namespace

// A negative exponent divides by the power of ten instead of multiplying by a fraction, so 27 with
// exponent -1 is worked out as 27 / 10. colourCode compares its results with ==, so the values it
// checks must come from this same function.
double decimalValue(long long figures, int exponent) {
    const double f = static_cast<double>(figures);
    return exponent >= 0 ? f * PowersOfTen[std::size_t(exponent)] : f / PowersOfTen[std::size_t(-exponent)];
}

// The fields are the name, the tolerance as a fraction, its text, the figures per value and the
// decade list. colourCode matches the tolerance fraction against its band table with ==.
const ResistorSeries E6 = {"E6", 0.2, "±%20", 2, kE6Decade};
const ResistorSeries E12 = {"E12", 0.1, "±%10", 2, kE12Decade};
const ResistorSeries E24 = {"E24", 0.05, "±%5", 2, kE24Decade};
const ResistorSeries E48 = {"E48", 0.02, "±%2", 3, kE48Decade};
const ResistorSeries E96 = {"E96", 0.01, "±%1", 3, kE96Decade};
const ResistorSeries E192 = {"E192", 0.005, "±%0,5", 3, kE192Decade};

// Ordered from coarsest to finest, and findResistorSeries searches in this order.
const std::array<const ResistorSeries*, 6> AllResistorSeries = {&E6, &E12, &E24, &E48, &E96, &E192};

// A series has 7n + 1 values: E12 has 85, with indices 0 to 84, where 84 is 10 MΩ. Any higher
// index gives none.
std::optional<double> standardValue(const ResistorSeries& series, std::size_t index) {
    const std::size_t perDecade = series.decade.size();
    if (index < kDecades * perDecade) return decadeValue(series, series.decade[index % perDecade], index / perDecade);
    if (index == kDecades * perDecade) return kLargestStandardOhms;
    return std::nullopt;
}

// Looks for an exact match on the name, such as "E24", and returns nullptr when no series matches.
const ResistorSeries* findResistorSeries(std::string_view name) {
    for (const ResistorSeries* series : AllResistorSeries)
        if (series->name == name) return series;
    return nullptr;
}

// Returns none for inputs at or below 0, for NaN and for inputs above 10 MΩ. Inputs below 1 Ω give
// 1 Ω.
std::optional<double> standardValueAtOrAbove(const ResistorSeries& series, double ohms) {
    const std::optional<std::size_t> index = indexAtOrAbove(series, ohms);
    if (!index) return std::nullopt;
    return standardValue(series, *index);
}

// Returns the value strictly below, so a value that is itself standard gives its predecessor: 270
// Ω in E12 gives 220 Ω. Returns none at or below 1 Ω, where the index is 0, and above 10 MΩ.
std::optional<double> standardValueBelow(const ResistorSeries& series, double ohms) {
    const std::optional<std::size_t> index = indexAtOrAbove(series, ohms);
    if (!index || *index == 0) return std::nullopt;
    return standardValue(series, *index - 1);
}

namespace exact {

namespace {

// The largest value as a whole-number fraction, so the exact lookups stop at the same 10 MΩ as the
// double ones.
const Rational kLargestOhms = static_cast<long long>(kLargestStandardOhms);

// figures × 10^(decade - digits + 1), exactly.
Rational decadeValue(const ResistorSeries& series, int figures, std::size_t decade) {
    // The same index arithmetic as the double version, with powerOfTen in place of decimalValue:
    // E96's 274 in decade 0 is 274 × 10^-2.
    return figures * powerOfTen(static_cast<int>(decade) - (series.digits - 1));
}

// Passing this namespace's decadeValue to the shared template makes exact lookups count indices
// exactly as the double lookups do.
std::optional<std::size_t> indexAtOrAbove(const ResistorSeries& series, const Rational& ohms) {
    return firstIndexAtOrAbove(series, ohms, kLargestOhms,
                               [&](int figures, std::size_t decade) { return decadeValue(series, figures, decade); });
}

}  // namespace

// Follows the same index layout as the double standardValue: 7n is 10 MΩ and anything above it
// gives none.
std::optional<Rational> standardValue(const ResistorSeries& series, std::size_t index) {
    const std::size_t perDecade = series.decade.size();
    if (index < kDecades * perDecade) return decadeValue(series, series.decade[index % perDecade], index / perDecade);
    if (index == kDecades * perDecade) return kLargestOhms;
    return std::nullopt;
}

std::optional<Rational> valueAtOrAbove(const ResistorSeries& series, const Rational& ohms) {
    const auto index = indexAtOrAbove(series, ohms);
    if (!index) return std::nullopt;
    return exact::standardValue(series, *index);
}

// Strictly below, as in standardValueBelow: a standard input gives its predecessor, and index 0
// gives none.
std::optional<Rational> valueBelow(const ResistorSeries& series, const Rational& ohms) {
    const auto index = indexAtOrAbove(series, ohms);
    if (!index || *index == 0) return std::nullopt;
    return exact::standardValue(series, *index - 1);
}

// Converts the series' double tolerance through decimalOf, for example 0.05 for E24.
Rational toleranceOf(const ResistorSeries& series) { return decimalOf(series.tolerance); }

}  // namespace exact

}  // namespace core
