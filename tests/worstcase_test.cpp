/*
 * Tests the core's tolerance figures with GoogleTest: the worst-case resistor for a supply given
 * as a percentage or a range, the texts and warnings the Tolerans tab shows, how many resistors a
 * voltage needs in series, and the readers of a typed supply range and current limit. Most tests
 * are tables of worked rows compared with exact Turkish texts, each under a SCOPED_TRACE so a
 * failure names its row. One test draws random inputs and checks the core's worst-case value
 * against a long-double corner oracle defined here.
 */
#include "core/figuretext.h"
#include "core/safety.h"
#include "core/supplyrange.h"
#include "core/tolerance.h"
#include "tests/fields.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <string>

namespace {

using core::SupplyRange;
using core::Tolerances;
using testfields::knownValues;

// Tolerances with only the supply range set; every other member keeps its default value.
Tolerances withRange(double lowest, double highest) {
    Tolerances t;
    t.supplyRange = SupplyRange{lowest, highest};
    return t;
}

// The worst-case value in E24 with the LEDs ±10 %: the smallest value whose
// greatest current stays at or below the one asked for, and its figures.
TEST(WorstCaseValueTest, WorkedValues) {
    // A row with {} uses default-constructed Tolerances; the first row's expected 11,4–12,6 V
    // shows that default as 12 V ±5 %.
    const struct {
        const char* name;
        core::CalculatorFields fields;
        Tolerances tolerances;
        const char *supplyRange, *resistor, *currents, *power, *rating;
    } rows[] = {
        {"12 V ±%5, 3 × 2 V",
         knownValues("20", "2", "3", "12"),
         {},
         "11,4–12,6 V",
         "390 Ω",
         "11,7–19,4 mA",
         "0,14 W",
         "½ W"},
        {"car, 3 × 3,2 V", knownValues("20", "3,2", "3", "12"), withRange(12, 14.4), "12–14,4 V", "330 Ω",
         "4,16–18,4 mA", "0,11 W", "¼ W"},
        {"car, 2 × 3,2 V", knownValues("20", "3,2", "2", "12"), withRange(12, 14.4), "12–14,4 V", "470 Ω",
         "10,1–19,4 mA", "0,17 W", "½ W"},
        {"Li-ion cell, one 2 V LED", knownValues("20", "2", "1", "3,7"), withRange(3, 4.2), "3–4,2 V", "130 Ω",
         "5,86–19,4 mA", "0,047 W", "⅛ W"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The same figure texts feed the command line's sentence checked below, so both must agree
        // row by row.
        const core::ToleranceTexts texts = core::toleranceTexts(r.fields, core::E24, r.tolerances);
        EXPECT_EQ(texts.supplyRange, r.supplyRange);
        EXPECT_EQ(texts.safeResistor, r.resistor);
        EXPECT_EQ(texts.safeCurrents, r.currents);
        EXPECT_EQ(texts.safePower, r.power);
        EXPECT_EQ(texts.safeRating, r.rating);
        // The command line's line of the same figures.
        EXPECT_EQ(core::worstCaseValueLine(r.fields, core::E24, r.tolerances),
                  std::string("En kötü durumda da en çok 20 mA: ") + r.resistor + " → " + r.currents + ", en çok " +
                      r.power + " — " + r.rating);
    }
}

// The greatest and least current of a resistor over all eight corners of
// the tolerances, in long double: an oracle independent of the core's.
struct Corners {
    long double least, greatest;
};
// Tries both supply ends, both LED-voltage ends and both resistor ends, eight corners in all; for
// example 12 V over 6 V of LEDs through 300 Ω gives (12 − 6) / 300 = 0,02 A.
Corners corners(long double low, long double high, long double leds, long double v, long double ohms, long double t) {
    // Least starts far above any current and greatest below zero, so the first corner replaces
    // both.
    Corners c{1e300L, -1};
    for (const long double supply : {low, high})
        for (const long double led : {leds * (1 - v), leds * (1 + v)})
            for (const long double r : {ohms * (1 - t), ohms * (1 + t)}) {
                // Where the supply does not exceed the LED voltage no current flows, so the corner
                // counts as 0 rather than a negative current.
                const long double current = supply > led ? (supply - led) / r : 0;
                c.least = std::min(c.least, current);
                c.greatest = std::max(c.greatest, current);
            }
    return c;
}

// On random inputs and ranges: the worst-case value keeps the greatest
// current of all eight corners at or below the current asked for, and the
// value below it in the series does not.
TEST(WorstCaseValueTest, IsTheSmallestValueWithinTheCurrentAtEveryCorner) {
    // A fixed seed draws the same 3000 inputs on every run, so a failure repeats: supplies
    // 3,0–60,0 V, LEDs 1,50–4,00 V, 1–100 mA, 0–30 % tolerances, 1–6 LEDs and range spreads of
    // 0–40 %.
    std::mt19937_64 random(28);
    std::uniform_int_distribution<int> decivolts(30, 600), centivolts(150, 400), milliamperes(1, 100), percents(0, 30),
        counts(1, 6), spreads(0, 40);
    const std::array<const core::ResistorSeries*, 3> series = {&core::E6, &core::E24, &core::E96};
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const double supply = decivolts(random) / 10.0, led = centivolts(random) / 100.0;
        const int count = counts(random), mA = milliamperes(random);
        // LEDs that need as much as the supply give no current to size a resistor for, so the draw
        // is skipped.
        if (count * led >= supply) continue;  // the main window would lower the count
        // The series turns with i, so E6, E24 and E96 each get a third of the draws.
        const core::ResistorSeries& s = *series[i % series.size()];
        Tolerances t;
        t.supplyPercent = percents(random);
        t.ledVoltagePercent = percents(random);
        // Odd draws give a range from the supply up to 0–40 % above it; even draws keep the
        // percentage only.
        if (i % 2) t.supplyRange = SupplyRange{supply, supply * (1 + spreads(random) / 100.0)};
        // Every drawn voltage has at most three significant digits, so the text read back gives
        // the same number the oracle uses.
        const auto fields = knownValues(std::to_string(mA), core::significantText(led, 3), std::to_string(count),
                                        core::significantText(supply, 3));
        const auto worst = core::worstCase(fields, s, t);
        // Inputs with no worst case or no worst-case value are skipped and not counted.
        if (!worst || !worst->worstCaseValue) continue;
        const double ohms = worst->worstCaseValue->ohms;
        // The oracle takes the range ends when a range is set, otherwise the supply ± its percent,
        // as the core is expected to.
        const long double low = t.supplyRange ? t.supplyRange->lowest : supply * (1 - t.supplyPercent / 100.0L);
        const long double high = t.supplyRange ? t.supplyRange->highest : supply * (1 + t.supplyPercent / 100.0L);
        const long double asked = mA / 1000.0L, leds = count * static_cast<long double>(led);
        // The resistor tolerance comes from the core's result for the series, not from the test.
        const long double v = t.ledVoltagePercent / 100.0L, tol = worst->resistorTolerance;
        SCOPED_TRACE(std::to_string(supply) + " V, " + std::to_string(count) + " × " + std::to_string(led) + " V, " +
                     std::to_string(mA) + " mA, " + std::string(s.name));
        const Corners at = corners(low, high, leds, v, ohms, tol);
        // The 1e-15 relative slack absorbs the rounding difference between the long-double oracle
        // and the core's double arithmetic.
        EXPECT_LE(at.greatest, asked * (1 + 1e-15L));
        EXPECT_NEAR(static_cast<double>(at.greatest), worst->worstCaseValue->greatest, 1e-12);
        EXPECT_NEAR(static_cast<double>(at.least), worst->worstCaseValue->least, 1e-12);
        // The next lower standard value must exceed the asked current at some corner, which shows
        // the chosen value is the smallest that fits; values at the bottom of the series have none
        // below and skip this.
        if (const auto below = core::standardValueBelow(s, ohms)) {
            EXPECT_GT(corners(low, high, leds, v, *below, tol).greatest, asked * (1 - 1e-15L));
        }
        ++checked;
    }
    // At least 1000 of the 3000 draws must reach the checks, so the skips cannot leave the test
    // passing on nothing.
    EXPECT_GT(checked, 1000);
}

// The band (half to one and a half times the current asked for), the limit
// and the element voltage, as the Tolerans tab says them.
TEST(WorstCaseValueTest, WarningsNameTheCornerAndTheLimit) {
    // One set with only a 20 mA limit and one with only the car range 12–14,4 V.
    Tolerances limited;
    limited.currentLimitMilliamperes = 20;
    Tolerances car = withRange(12, 14.4);
    const struct {
        const char* name;
        core::CalculatorFields fields;
        Tolerances tolerances;
        const char* warning;
    } rows[] = {
        {"12 V, 5 × 2 V, 100 Ω: dim at the least corner, too bright at the greatest",
         knownValues("20", "2", "5", "12"),
         {},
         "En yüksek akım, istenen akımın %89 üzerinde. En düşük beslemede 3,81 mA: LED'ler sönük kalır (dirençte "
         "0,4 V kalıyor). En yüksek beslemede 37,9 mA: istenen akımın 1,5 katını aşıyor."},
        {"car typed as 12 V, 3 × 3,2 V, 120 Ω", knownValues("20", "3,2", "3", "12"), car,
         "En yüksek akım, istenen akımın %153 üzerinde. En yüksek beslemede 50,5 mA: istenen akımın 1,5 katını "
         "aşıyor. 330 Ω ile en düşük beslemede 4,16 mA: LED'ler sönük kalır (dirençte 1,44 V kalıyor)."},
        {"a 20 mA pin: 300 Ω reaches 25,3 mA", knownValues("20", "2", "3", "12"), limited,
         "En yüksek akım, istenen akımın %26 üzerinde. En yüksek akım 25,3 mA, 20 mA sınırının üzerinde."},
        {"400 V over 2 V, 820 kΩ: 418 V at the greatest corner, one ½ W resistor takes 350 V",
         knownValues("0,5", "2", "1", "400"),
         {},
         "En yüksek akım, istenen akımın %7,4 üzerinde. Dirençte 418 V var; ½ W bir direnç en çok 350 V'a "
         "dayanır: 2 eş direnci seri bağlayın."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(core::toleranceTexts(r.fields, core::E24, r.tolerances).warning, r.warning);
    }
}

// The counts are the voltage over the element limit of the rating, rounded up: 250 at 0,25 is
// exactly one and 250,5 needs two; 0,5 takes 350, as the 400 V warning row says, so 700 is two and
// anything above it three.
TEST(WorstCaseValueTest, ElementVoltagesAndResistorsInSeries) {
    EXPECT_EQ(core::resistorsInSeriesFor(250, 0.25), 1);
    EXPECT_EQ(core::resistorsInSeriesFor(250.5, 0.25), 2);
    EXPECT_EQ(core::resistorsInSeriesFor(398, 0.5), 2);
    EXPECT_EQ(core::resistorsInSeriesFor(1000, 0.5), 3);
    EXPECT_EQ(core::resistorsInSeriesFor(1000, 2), 2);
    EXPECT_EQ(core::resistorsInSeriesFor(150, 0.125), 1);
    EXPECT_EQ(core::resistorsInSeriesFor(700, 0.5), 2);
    EXPECT_EQ(core::resistorsInSeriesFor(700.0000000000001, 0.5), 3);
    // A supply typed with an exponent: a count, at once.
    EXPECT_EQ(core::resistorsInSeriesFor(1e300, 1), std::numeric_limits<std::int64_t>::max());
}

// Surrounding spaces are read past, equal ends are accepted and written as one voltage, and a lone
// comma is refused like an empty field.
TEST(SupplyRangeTest, ReadsTwoVoltagesOrSaysWhyNot) {
    const struct {
        const char *lowest, *highest;
        bool accepted;
        const char* text;  // the range's text, or the refusal
    } rows[] = {
        {"12", "14,4", true, "12–14,4 V"},
        {" 4,75 ", "5,25", true, "4,75–5,25 V"},
        {"5", "5", true, "5 V"},
        {"", "14,4", false, "Besleme aralığı: en düşük ve en yüksek gerilimi volt olarak giriniz."},
        {",", "14,4", false, "Besleme aralığı: en düşük ve en yüksek gerilimi volt olarak giriniz."},
        {"0", "14,4", false, "Besleme aralığının en düşük gerilimi 0 V'tan büyük olmalı."},
        {"14,4", "12", false, "Besleme aralığında en düşük gerilim (14,4 V) en yüksekten (12 V) büyük olamaz."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.lowest) + " / " + r.highest);
        const core::SupplyRangeReading reading = core::readSupplyRange(r.lowest, r.highest);
        ASSERT_EQ(reading.range.has_value(), r.accepted);
        // An accepted row compares the range's text, a refused one the refusal message.
        EXPECT_EQ(r.accepted ? core::supplyRangeText(*reading.range) : reading.refusal, r.text);
    }
    ASSERT_NE(core::supplyPresetNamed("car"), nullptr);
    EXPECT_EQ(core::supplyPresetNamed("car")->range.highest, 14.4);
    // Preset names are matched case by case: "car" is found, "Car" is not.
    EXPECT_EQ(core::supplyPresetNamed("Car"), nullptr);
}

// An empty field means no limit and no refusal; a comma decimal is read, and zero, negative,
// lone-comma and letter inputs each give no limit and a message.
TEST(SupplyRangeTest, CurrentLimitIsEmptyOrAboveZero) {
    EXPECT_FALSE(core::readCurrentLimit("").milliamperes);
    EXPECT_TRUE(core::readCurrentLimit("").refusal.empty());
    EXPECT_EQ(core::readCurrentLimit("8").milliamperes, 8);
    EXPECT_EQ(core::readCurrentLimit("0,5").milliamperes, 0.5);
    for (const char* refused : {"0", "-3", ",", "abc"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(core::readCurrentLimit(refused).milliamperes);
        EXPECT_FALSE(core::readCurrentLimit(refused).refusal.empty());
    }
}

}  // namespace
