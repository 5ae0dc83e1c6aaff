/*
 * Tests the resistor colour-code functions: colourCode picks bands for a value of a given series
 * or gives none, valueOfColourCode reads bands back as ohms and tolerance, bandNamesText joins the
 * bands' Turkish names, and bandLook gives each band a name and an RGB colour. Most tests walk
 * tables of worked rows, with SCOPED_TRACE naming the failing row. One test runs every standard
 * value of every series through a code and back again.
 */
#include "core/colourcode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::BandColour;

// Two-figure series give two figure bands, a multiplier and a tolerance; three-figure series give
// three figures. For example, E24 330 Ω is 33 × 10: orange, orange, brown, then gold for ±5 %.
// Values under ten figures use the gold (×0,1) or silver (×0,01) multiplier. E24 1 Ω is 10 × 0,1,
// and E96 1 Ω is 100 × 0,01 with brown for ±1 %.
TEST(ColourCode, WorkedValues) {
    const struct {
        const core::ResistorSeries* series;
        double ohms;
        const char* names;
    } rows[] = {
        {&core::E24, 330, "turuncu, turuncu, kahverengi, altın"},
        {&core::E12, 4700, "sarı, mor, kırmızı, gümüş"},
        {&core::E24, 1, "kahverengi, siyah, altın, altın"},
        {&core::E24, 10e6, "kahverengi, siyah, mavi, altın"},
        {&core::E96, 12100, "kahverengi, kırmızı, kahverengi, kırmızı, kahverengi"},
        {&core::E96, 1, "kahverengi, siyah, siyah, gümüş, kahverengi"},
        {&core::E6, 2.2, "kırmızı, kırmızı, altın"},
        {&core::E24, 300, "turuncu, siyah, kahverengi, altın"},  // the typical use
        {&core::E24, 270, "kırmızı, mor, kahverengi, altın"},
        {&core::E48, 1.05, "kahverengi, siyah, yeşil, gümüş, kırmızı"},
        {&core::E192, 920, "beyaz, kırmızı, siyah, siyah, yeşil"},
        {&core::E192, 9.88e6, "beyaz, gri, gri, sarı, yeşil"},
        {&core::E12, 8.2e6, "gri, kırmızı, yeşil, gümüş"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.series->name) + " " + std::to_string(r.ohms));
        const auto code = core::colourCode(*r.series, r.ohms);
        ASSERT_TRUE(code);
        EXPECT_EQ(core::bandNamesText(code->bands()), r.names);
    }
}

// Each row lies outside its series or outside 1 Ω to 10 MΩ. 121 needs three figures that E24
// cannot show, and 1.2001 is close to a value but not equal to it. 0 and NaN have no code at all.
TEST(ColourCode, NoneForAValueNotOfTheSeries) {
    const std::pair<const core::ResistorSeries*, double> rows[] = {
        {&core::E24, 350},  {&core::E12, 300},  // 30 is E24, not E12
        {&core::E24, 121},  {&core::E96, 120},  // three figures on a two-figure series and back
        {&core::E24, 0.91}, {&core::E24, 0.1},    {&core::E24, 11e6},
        {&core::E24, 0},    {&core::E24, 1.2001}, {&core::E24, std::nan("")},
    };
    for (const auto& [series, ohms] : rows)
        EXPECT_FALSE(core::colourCode(*series, ohms)) << series->name << " " << ohms;
}

// Every value of every series from 1 Ω to 10 MΩ: its code has the number
// of bands of its series and reads back as the same value and tolerance.
TEST(ColourCode, RoundTripOfEveryValueOfEverySeries) {
    for (const core::ResistorSeries* series : core::AllResistorSeries) {
        SCOPED_TRACE(series->name);
        // E6 codes carry no tolerance band, since three bands already mean ±20 %, so they have
        // three bands.
        const std::size_t bands = series == &core::E6 ? 3 : series->digits == 2 ? 4 : 5;
        std::size_t values = 0;
        // The loop stops when standardValue returns an empty optional, past 10 MΩ.
        for (std::size_t i = 0; const auto ohms = core::standardValue(*series, i); ++i, ++values) {
            const auto code = core::colourCode(*series, *ohms);
            ASSERT_TRUE(code) << *ohms;
            ASSERT_EQ(code->count, bands) << *ohms;
            const auto back = core::valueOfColourCode(code->bands());
            ASSERT_TRUE(back) << *ohms;
            // Exact equality: the value read back must be the very same double, not merely a close
            // one.
            EXPECT_EQ(back->ohms, *ohms);
            EXPECT_EQ(back->tolerance, series->tolerance);
        }
        // Seven decades from 1 Ω, plus 10 MΩ itself. For E24 that is 7 × 24 + 1 = 169 values.
        EXPECT_EQ(values, 7 * series->decade.size() + 1);
    }
}

TEST(ColourCode, ReadingCodes) {
    using B = BandColour;
    const struct {
        std::vector<BandColour> bands;
        std::optional<double> ohms, tolerance;
    } rows[] = {
        {{B::Brown, B::Black, B::Red}, 1000, 0.2},                             // no tolerance band: ±20 %
        {{B::White, B::White, B::White, B::Gold}, 99e9, 0.05},                 // white multiplier, ×10^9
        {{B::Red, B::Red, B::Silver, B::Silver}, 0.22, 0.1},                   // silver multiplier, ×0,01
        {{B::Gold, B::Black, B::Red, B::Gold}, std::nullopt, {}},              // a figure cannot be gold
        {{B::Red, B::Red, B::Red, B::Orange}, std::nullopt, {}},               // orange is no tolerance
        {{B::Red, B::Red}, std::nullopt, {}},                                  // too few bands
        {{B::Red, B::Red, B::Red, B::Red, B::Red, B::Red}, std::nullopt, {}},  // too many
    };
    for (const auto& r : rows) {
        const auto value = core::valueOfColourCode(r.bands);
        SCOPED_TRACE(core::bandNamesText(r.bands));
        // Comparing presence first means the dereferences below only run when both sides hold a
        // value.
        ASSERT_EQ(value.has_value(), r.ohms.has_value());
        if (!value) continue;
        // EXPECT_DOUBLE_EQ allows for rounding in multipliers such as ×0,01, which are not exact
        // in binary.
        EXPECT_DOUBLE_EQ(value->ohms, *r.ohms);
        EXPECT_EQ(value->tolerance, *r.tolerance);
    }
}

TEST(ColourCode, EveryBandHasItsTurkishName) {
    const char* names[] = {"siyah", "kahverengi", "kırmızı", "turuncu", "sarı",  "yeşil",
                           "mavi",  "mor",        "gri",     "beyaz",   "altın", "gümüş"};
    // BandColour(i) for 0 to 11 follows the enum's order, so the names array must list the twelve
    // bands in that same order.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(core::bandLook(BandColour(i)).name, names[i]);
    // Black and white are painted as such; no two bands look alike.
    EXPECT_EQ(core::bandLook(BandColour::Black).red + core::bandLook(BandColour::Black).green, 0);
    EXPECT_EQ(core::bandLook(BandColour::White).blue, 255);
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j) {
            const auto &a = core::bandLook(BandColour(i)), &b = core::bandLook(BandColour(j));
            // The summed per-channel difference must exceed 40 for each of the 66 pairs, so no two
            // bands are drawn in nearly the same colour.
            EXPECT_GT(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 40)
                << a.name << " " << b.name;
        }
}

}  // namespace
