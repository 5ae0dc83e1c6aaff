#include "core/eseries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr auto kNone = std::nullopt;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every value of a series from 1 Ω to 10 MΩ, in order.
std::vector<double> allValues(const core::ResistorSeries& series) {
    std::vector<double> values;
    for (std::size_t i = 0; const auto value = core::standardValue(series, i); ++i) values.push_back(*value);
    return values;
}

TEST(ResistorSeries, NamesTolerancesAndSizes) {
    const struct {
        const core::ResistorSeries* series;
        const char* name;
        double tolerance;
        const char* toleranceText;
        std::size_t size;
        int first, last;
    } rows[] = {
        {&core::E6, "E6", 0.2, "±%20", 6, 10, 68},      {&core::E12, "E12", 0.1, "±%10", 12, 10, 82},
        {&core::E24, "E24", 0.05, "±%5", 24, 10, 91},   {&core::E48, "E48", 0.02, "±%2", 48, 100, 953},
        {&core::E96, "E96", 0.01, "±%1", 96, 100, 976}, {&core::E192, "E192", 0.005, "±%0,5", 192, 100, 988},
    };
    ASSERT_EQ(std::size(rows), core::AllResistorSeries.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(core::AllResistorSeries[i], r.series);  // coarsest first
        EXPECT_EQ(core::findResistorSeries(r.name), r.series);
        EXPECT_EQ(r.series->name, r.name);
        EXPECT_EQ(r.series->tolerance, r.tolerance);
        EXPECT_EQ(r.series->toleranceText, r.toleranceText);
        EXPECT_EQ(r.series->decade.size(), r.size);
        EXPECT_EQ(r.series->decade.front(), r.first);
        EXPECT_EQ(r.series->decade.back(), r.last);
        EXPECT_TRUE(std::is_sorted(r.series->decade.begin(), r.series->decade.end()));
        EXPECT_EQ(std::adjacent_find(r.series->decade.begin(), r.series->decade.end()), r.series->decade.end());
    }
    EXPECT_EQ(core::findResistorSeries("E3"), nullptr);
    EXPECT_EQ(core::findResistorSeries("e24"), nullptr);
}

// Each coarser series is every second value of the next finer one, in
// both families; a mistyped value breaks one of these or the next test.
TEST(ResistorSeries, CoarserSeriesAreEverySecondValueOfTheFiner) {
    const std::pair<const core::ResistorSeries*, const core::ResistorSeries*> pairs[] = {
        {&core::E6, &core::E12}, {&core::E12, &core::E24}, {&core::E48, &core::E96}, {&core::E96, &core::E192}};
    for (const auto& [coarse, fine] : pairs) {
        SCOPED_TRACE(coarse->name);
        ASSERT_EQ(fine->decade.size(), 2 * coarse->decade.size());
        for (std::size_t i = 0; i < coarse->decade.size(); ++i) EXPECT_EQ(coarse->decade[i], fine->decade[2 * i]);
    }
}

// The standard's lists are the geometric series 10^(i/n) rounded, except at
// a few places where the lists keep older values.
TEST(ResistorSeries, ListsDifferFromTheRoundedFormulaOnlyWhereTheStandardDoes) {
    const std::pair<const core::ResistorSeries*, std::vector<int>> rows[] = {
        {&core::E6, {33, 47}},
        {&core::E12, {27, 33, 39, 47, 82}},
        {&core::E24, {27, 30, 33, 36, 39, 43, 47, 82}},
        {&core::E48, {}},
        {&core::E96, {}},
        {&core::E192, {920}},
    };
    for (const auto& [series, exceptions] : rows) {
        SCOPED_TRACE(series->name);
        const double n = static_cast<double>(series->decade.size());
        const double first = series->decade.front();
        std::vector<int> differing;
        for (std::size_t i = 0; i < series->decade.size(); ++i)
            if (series->decade[i] != std::lround(first * std::pow(10.0, static_cast<double>(i) / n)))
                differing.push_back(series->decade[i]);
        EXPECT_EQ(differing, exceptions);
    }
}

// Every value of every series, 1 Ω to 10 MΩ: it is the double its decimal
// text gives, it is found as itself from above and below, the next double
// up finds the next value, and the value below it is the one before.
TEST(StandardValues, EveryValueOfEverySeries) {
    for (const core::ResistorSeries* series : core::AllResistorSeries) {
        SCOPED_TRACE(series->name);
        const std::vector<double> values = allValues(*series);
        ASSERT_EQ(values.size(), 7 * series->decade.size() + 1);
        EXPECT_EQ(values.front(), 1);
        EXPECT_EQ(values.back(), 10e6);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double value = values[i];
            const std::optional<double> previous = i > 0 ? std::optional(values[i - 1]) : kNone;
            const std::optional<double> next = i + 1 < values.size() ? std::optional(values[i + 1]) : kNone;
            // The decimal text of the value, from the decade figure: 121 in
            // the 1 Ω decade of E96 is "121e-2".
            const std::size_t decade = i / series->decade.size();
            if (decade < 7) {
                const int figures = series->decade[i % series->decade.size()];
                const std::string text =
                    std::to_string(figures) + "e" + std::to_string(int(decade) - (series->digits - 1));
                EXPECT_EQ(value, std::strtod(text.c_str(), nullptr)) << text;
            }
            EXPECT_EQ(core::standardValueAtOrAbove(*series, value), value);
            EXPECT_EQ(core::standardValueAtOrAbove(*series, std::nextafter(value, 0.0)), value) << value;
            EXPECT_EQ(core::standardValueAtOrAbove(*series, std::nextafter(value, kInf)), next) << value;
            EXPECT_EQ(core::standardValueBelow(*series, value), previous) << value;
            if (next) {
                EXPECT_EQ(core::standardValueBelow(*series, std::nextafter(value, kInf)), value) << value;
            }
        }
    }
}

TEST(StandardValues, WorkedValues) {
    const struct {
        const core::ResistorSeries* series;
        double ohms;
        std::optional<double> below, atOrAbove;
    } rows[] = {
        {&core::E24, 350, 330, 360},  // 9 V, one 2 V LED at 20 mA
        {&core::E24, 300, 270, 300},  // the typical use: an exact value, the one below is 270
        {&core::E6, 2.2, 1.5, 2.2},
        {&core::E6, 9000, 6800, 10000},
        {&core::E96, 12050, 11800, 12100},
        {&core::E192, 919.5, 909, 920},  // where the formula would give 919
        {&core::E192, 1.005, 1, 1.01},
        {&core::E12, 1, kNone, 1},  // nothing below the bottom of the range
        {&core::E12, 0.004, kNone, 1},
        {&core::E24, 1.05, 1, 1.1},
        {&core::E24, 10e6, 9.1e6, 10e6},  // the top of the range
        {&core::E192, 10e6, 9.88e6, 10e6},
        {&core::E24, 9.95e6, 9.1e6, 10e6},
        {&core::E24, 10e6 + 1, kNone, kNone},  // beyond it: neither
        {&core::E24, 2147483647, kNone, kNone},
        {&core::E24, 0, kNone, kNone},  // no resistor needed
        {&core::E24, -100, kNone, kNone},
        {&core::E24, std::nan(""), kNone, kNone},
        {&core::E24, kInf, kNone, kNone},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.series->name) + " " + std::to_string(r.ohms));
        EXPECT_EQ(core::standardValueBelow(*r.series, r.ohms), r.below);
        EXPECT_EQ(core::standardValueAtOrAbove(*r.series, r.ohms), r.atOrAbove);
    }
}

}  // namespace
