/*
 * Tests the tolerance figures of the core: worstCase turns the calculator fields, a resistor
 * series and supply and LED-voltage percentages into the least, nominal and greatest current, the
 * greatest power and a dark flag; toleranceTexts formats the same figures, with a rating and a
 * warning line, in the decimal-comma form the window shows; readTolerance parses a typed
 * percentage or gives a refusal. The fields come from the testfields helpers for the two input
 * modes. The cases pin worked numbers, decisions that land exactly on a boundary, a random
 * comparison against a brute force over every corner, refused tolerances and inputs with no
 * result.
 */
#include "core/tolerance.h"
#include "tests/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using core::ToleranceInput;
using core::Tolerances;

using testfields::knownValues;
using testfields::ledType;

// A supply's and the LEDs' tolerance, without a range or a limit.
Tolerances percents(double supply, double ledVoltage) {
    // Starting from a default Tolerances keeps every other member at its default, so these values
    // differ from Tolerances{} only in the two percentages.
    Tolerances t;
    t.supplyPercent = supply;
    t.ledVoltagePercent = ledVoltage;
    return t;
}

// The worked cases: the inputs of the main window, E24 and the default
// tolerances (±5 % supply, ±10 % LED voltage).
struct WorkedCase {
    const char* name;
    core::CalculatorFields fields;
    // Compared against worstCase's amperes times 1000, so these are milliamperes.
    double least, nominal, greatest;  // mA before rounding, within 0,005
    // Compared exactly, as the window would show them, decimal comma and percent sign first.
    struct {
        const char *resistor, *resistorTolerance, *seriesTolerance, *least, *nominal, *greatest, *greatestPower,
            *rating, *warning;
    } texts;
};

// Trace of the typical case with ±5 % supply, ±10 % LEDs and a ±5 % resistor: the greatest corner
// is (12,6 − 6 × 0,9) V / 285 Ω = 7,2 / 285 = 25,26 mA, the least is (11,4 − 6,6) V / 315 Ω =
// 15,24 mA, and the greatest power 7,2² / 285 = 0,18 W, doubled past ¼ W, takes ½ W.
TEST(ToleranceTest, WorkedCasesWithTheDefaultTolerances) {
    const WorkedCase cases[] = {
        {"5 V, one 2 V LED, 150 Ω",
         knownValues("20", "2", "1", "5"),
         16.19,
         20.00,
         24.21,
         {"150 Ω", "±%5", "E24 (±%5)", "16,2 mA", "20,0 mA", "24,2 mA", "0,084 W", "¼ W",
          "En yüksek akım, istenen akımın %21 üzerinde."}},
        {"the typical inputs: 12 V, 3 × 2 V, 300 Ω",
         knownValues("20", "2", "3", "12"),
         15.24,
         20.00,
         25.26,
         {"300 Ω", "±%5", "E24 (±%5)", "15,2 mA", "20,0 mA", "25,3 mA", "0,18 W", "½ W",
          "En yüksek akım, istenen akımın %26 üzerinde."}},
        {"3,3 V and one 3 V LED, 15 Ω: dark at the least corner",
         knownValues("20", "3", "1", "3,3"),
         0,
         20.00,
         53.68,
         {"15 Ω", "±%5", "E24 (±%5)", "0 mA", "20,0 mA", "53,7 mA", "0,041 W", "⅛ W",
          "En yüksek akım, istenen akımın %168 üzerinde. LED'ler yanmayabilir: en düşük beslemede 3,135 V var, "
          "LED'ler 3,3 V isteyebilir. En yüksek beslemede 53,7 mA: istenen akımın 1,5 katını aşıyor."}},
        {"12 V, 3 × 3,2 V: the resistance itself, 120 Ω, not the 121 shown",
         knownValues("20", "3,2", "3", "12"),
         6.67,
         20.00,
         34.74,
         {"120 Ω", "±%5", "E24 (±%5)", "6,67 mA", "20,0 mA", "34,7 mA", "0,14 W", "½ W",
          "En yüksek akım, istenen akımın %74 üzerinde. En düşük beslemede 6,67 mA: LED'ler sönük kalır (dirençte "
          "0,84 V kalıyor). En yüksek beslemede 34,7 mA: istenen akımın 1,5 katını aşıyor."}},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT stops this case before the optional is dereferenced below.
        const auto worst = core::worstCase(c.fields, core::E24, Tolerances{});
        ASSERT_TRUE(worst);
        EXPECT_NEAR(worst->least * 1000, c.least, 0.005);
        EXPECT_NEAR(worst->nominal * 1000, c.nominal, 0.005);
        EXPECT_NEAR(worst->greatest * 1000, c.greatest, 0.005);
        const core::ToleranceTexts texts = core::toleranceTexts(c.fields, core::E24, Tolerances{});
        EXPECT_EQ(texts.resistor, c.texts.resistor);
        EXPECT_EQ(texts.resistorTolerance, c.texts.resistorTolerance);
        EXPECT_EQ(texts.seriesTolerance, c.texts.seriesTolerance);
        EXPECT_EQ(texts.least, c.texts.least);
        EXPECT_EQ(texts.nominal, c.texts.nominal);
        EXPECT_EQ(texts.greatest, c.texts.greatest);
        EXPECT_EQ(texts.greatestPower, c.texts.greatestPower);
        EXPECT_EQ(texts.rating, c.texts.rating);
        EXPECT_EQ(texts.warning, c.texts.warning);
    }
}

// Decisions on exact values: a corner that leaves exactly nothing is dark,
// a greatest current exactly equal to the one asked for is not above it,
// and twice the greatest power exactly at a rating takes that rating.
TEST(ToleranceTest, DecisionsOnExactValues) {
    // In the first row, 12 V × 0,84 and 3 × 2,8 V × 1,2 both come to 10,08 V, so the least corner
    // leaves no voltage at all and must read as dark rather than as a tiny current.
    const struct {
        const char* name;
        core::CalculatorFields fields;
        const core::ResistorSeries* series;
        Tolerances tolerances;
        const char* least;
        const char* rating;
        const char* warning;
    } rows[] = {
        {"12 V × 0,84 = 3 × 2,8 V × 1,2: dark", knownValues("20", "2,8", "3", "12"), &core::E24, percents(16, 20),
         "0 mA", "1 W",
         "En yüksek akım, istenen akımın %111 üzerinde. LED'ler yanmayabilir: en düşük beslemede 10,08 V var, "
         "LED'ler 10,08 V isteyebilir. En yüksek beslemede 42,1 mA: istenen akımın 1,5 katını aşıyor."},
        {"6 V - 50 % = one 3 V LED: dark", knownValues("20", "3", "1", "6"), &core::E24, percents(50, 0), "0 mA", "1 W",
         "En yüksek akım, istenen akımın %111 üzerinde. LED'ler yanmayabilir: en düşük beslemede 3 V var, LED'ler "
         "3 V isteyebilir. En yüksek beslemede 42,1 mA: istenen akımın 1,5 katını aşıyor."},
        {"9 V, orange, E6 330 Ω: (9,45 - 1,53) V / 264 Ω is exactly 30 mA",
         ledType("Standart Turuncu 5mm", "1", "9"),
         &core::E6,
         {},
         "16,9 mA",
         "½ W",
         ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto worst = core::worstCase(r.fields, *r.series, r.tolerances);
        ASSERT_TRUE(worst);
        const auto texts = core::toleranceTexts(r.fields, *r.series, r.tolerances);
        EXPECT_EQ(texts.least, r.least);
        EXPECT_EQ(texts.rating, r.rating);
        EXPECT_EQ(texts.warning, r.warning);
        // The dark flag must hold exactly where the least current reads as "0 mA", neither more
        // nor less often.
        EXPECT_EQ(worst->mayStayDark, std::string(r.least) == "0 mA");
    }
}

// The current grows with the supply and falls with the LED voltage and the
// resistance: the least and greatest current, the greatest power and the
// dark flag must be those of all eight corners, whatever the inputs.
TEST(ToleranceTest, ExtremesAreThoseOfAllEightCorners) {
    // A fixed seed makes the same 4000 draws on every run, so a failure can be reproduced.
    std::mt19937_64 random(20);
    // Supply 1,0 to 60,0 V, LED voltage 1,50 to 4,00 V, each tolerance 0 to 50 % in half-percent
    // steps, and 1 to 8 LEDs.
    std::uniform_int_distribution<int> decivolts(10, 600), centivolts(150, 400), halfPercents(0, 100), counts(1, 8);
    int dark = 0, tried = 0;
    for (int i = 0; i < 4000; ++i) {
        const double supply = decivolts(random) / 10.0, ledVoltage = centivolts(random) / 100.0;
        const int count = counts(random);
        const double leds = count * ledVoltage;
        // Draws whose supply exceeds the LEDs by 10 mV or less are skipped, so the assertion on
        // worstCase only meets inputs that leave voltage across the resistor.
        if (supply <= leds + 0.01) continue;
        // The index cycles through six series, so each one gets about a sixth of the draws.
        const core::ResistorSeries& series = *core::AllResistorSeries[std::size_t(i) % 6];
        const double supplyPercent = halfPercents(random) / 2.0;
        const Tolerances t = percents(supplyPercent, halfPercents(random) / 2.0);
        // std::to_string writes a dot and six decimals; the fields read a decimal comma, so the
        // dot is swapped.
        const auto text = [](double value) {
            std::string s = std::to_string(value);
            for (char& c : s)
                if (c == '.') c = ',';
            return s;
        };
        const auto f = knownValues("20", text(ledVoltage), std::to_string(count), text(supply));
        const auto worst = core::worstCase(f, series, t);
        ASSERT_TRUE(worst) << supply << " V, " << count << " × " << ledVoltage;
        ++tried;
        // The resistance comes from worstCase itself: the brute force checks the corners, not the
        // choice of the standard value. The series tolerance is a fraction, used as 1 ± r.
        const double ohms = worst->ohms, r = series.tolerance;
        double least = std::numeric_limits<double>::infinity(), greatest = 0, power = 0;
        bool anyDark = false;
        // Two supplies, two string voltages and two resistances make the eight corners.
        for (const double s : {supply * (1 - t.supplyPercent / 100), supply * (1 + t.supplyPercent / 100)})
            for (const double string : {leds * (1 - t.ledVoltagePercent / 100), leds * (1 + t.ledVoltagePercent / 100)})
                for (const double resistor : {ohms * (1 - r), ohms * (1 + r)}) {
                    const double drop = s - string;
                    // A drop within 1e-12 V of zero counts as dark, matching the exact-value
                    // decisions above.
                    anyDark = anyDark || drop <= 1e-12;
                    const double current = drop > 0 ? drop / resistor : 0;
                    least = std::min(least, current);
                    greatest = std::max(greatest, current);
                    // The power is that of the resistor, drop² / R, and only at corners where
                    // current flows.
                    if (drop > 0) power = std::max(power, drop * drop / resistor);
                }
        SCOPED_TRACE(testing::Message() << supply << " V, " << count << " × " << ledVoltage << " V, " << ohms << " Ω ±"
                                        << r << ", ±" << t.supplyPercent << " %, ±" << t.ledVoltagePercent << " %");
        // The least current can be 0, so its bound is absolute; the greatest current and power are
        // never 0 here, so theirs are relative.
        EXPECT_NEAR(worst->least, least, 1e-12);
        EXPECT_NEAR(worst->greatest, greatest, 1e-12 * greatest);
        EXPECT_NEAR(worst->greatestPower, power, 1e-12 * power);
        EXPECT_EQ(worst->mayStayDark, anyDark);
        EXPECT_LE(worst->least, worst->nominal);
        EXPECT_GE(worst->greatest, worst->nominal);
        dark += anyDark;
    }
    // Both kinds of case were drawn.
    EXPECT_GT(tried, 1000);
    EXPECT_GT(dark, 50);
}

// The range 0 to 50 is inclusive at both ends. "0," reads as 0, while "," and "1,2,3" are not
// numbers. An empty field has its own refusal, and every refusal names the field and, where one
// was typed, the value with its sign.
TEST(ToleranceTest, ToleranceFieldsTakeZeroToFiftyPercentAndRefuseTheRest) {
    struct Case {
        ToleranceInput input;
        const char* text;
        std::optional<double> percent;
        const char* refusal;
    };
    const Case cases[] = {
        {ToleranceInput::Supply, "5", 5, ""},
        {ToleranceInput::Supply, "0", 0, ""},
        {ToleranceInput::Supply, "2,5", 2.5, ""},
        {ToleranceInput::LedVoltage, "50", 50, ""},
        {ToleranceInput::Supply, "60", std::nullopt,
         "Besleme toleransı %60 olamaz: %0 ile %50 arasında bir değer giriniz."},
        {ToleranceInput::LedVoltage, "50,5", std::nullopt,
         "LED gerilimi sapması %50,5 olamaz: %0 ile %50 arasında bir değer giriniz."},
        {ToleranceInput::Supply, "-1", std::nullopt,
         "Besleme toleransı %-1 olamaz: %0 ile %50 arasında bir değer giriniz."},
        {ToleranceInput::LedVoltage, "", std::nullopt,
         "LED gerilimi sapması boş: %0 ile %50 arasında bir değer giriniz."},
        {ToleranceInput::Supply, ",", std::nullopt,
         "Besleme toleransı bir sayı değil: %0 ile %50 arasında bir değer giriniz."},
        {ToleranceInput::Supply, "0,1", 0.1, ""},
        {ToleranceInput::Supply, "0,", 0, ""},
        {ToleranceInput::Supply, "1,2,3", std::nullopt,
         "Besleme toleransı bir sayı değil: %0 ile %50 arasında bir değer giriniz."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A reading holds either a percent or a refusal text, never both, across these cases.
        const core::ToleranceReading reading = core::readTolerance(c.input, c.text);
        EXPECT_EQ(reading.percent, c.percent);
        EXPECT_EQ(reading.refusal, c.refusal);
    }
}

// A tolerance outside 0 ... 50 % gives no figures at all rather than
// those of the nearest accepted one; while a field is refused, the figures
// the tolerances give are dashes, those they do not stay.
TEST(ToleranceTest, NoFiguresForRefusedTolerances) {
    const auto typical = knownValues("20", "2", "3", "12");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 50 % is the accepted edge. 60 %, a negative fraction and NaN each give no figures.
    EXPECT_TRUE(core::worstCase(typical, core::E24, percents(50, 50)));
    EXPECT_FALSE(core::worstCase(typical, core::E24, percents(60, 10)));
    EXPECT_FALSE(core::worstCase(typical, core::E24, percents(5, -0.1)));
    EXPECT_FALSE(core::worstCase(typical, core::E24, percents(nan, 10)));
    // std::nullopt stands for a refused field: the resistor and the nominal current do not depend
    // on the tolerances and keep their values, while the rest turn to dashes.
    const auto texts = core::toleranceTexts(typical, core::E24, std::nullopt);
    EXPECT_EQ(texts.resistor, "300 Ω");
    EXPECT_EQ(texts.nominal, "20,0 mA");
    for (const std::string* figure : {&texts.least, &texts.greatest, &texts.greatestPower, &texts.rating})
        EXPECT_EQ(*figure, "—");
    EXPECT_EQ(texts.warning, "");
}

// Trace: 2 × 1,7 V leaves 8,6 V, and 8,6 V / 30 mA = 287 Ω takes E24's 300 Ω, giving 28,7 mA. The
// greatest corner is (12,6 − 3,06) V / 285 Ω = 33,5 mA, which is 12 % above the type's 30 mA. The
// warning measures against that current, not against the nominal.
TEST(ToleranceTest, LedTypeModeMeasuresAgainstTheTypesCurrent) {
    // Two red LEDs of 1,7 V and 30 mA on 12 V.
    const auto texts = core::toleranceTexts(ledType("Standart Kırmızı 5mm", "2", "12"), core::E24, Tolerances{});
    EXPECT_EQ(texts.resistor, "300 Ω");
    EXPECT_EQ(texts.nominal, "28,7 mA");
    EXPECT_EQ(texts.greatest, "33,5 mA");
    EXPECT_EQ(texts.warning, "En yüksek akım, LED tipinin akımının %12 üzerinde.");
}

// The figures' own tolerance text is the series' text, for every series.
TEST(ToleranceTest, ResistorToleranceReadsAsTheSeriesSaysIt) {
    const auto f = knownValues("20", "2", "3", "12");
    // The numeric tolerance and its text must agree for each series, and the series line joins the
    // name with that text in parentheses.
    for (const core::ResistorSeries* series : core::AllResistorSeries) {
        SCOPED_TRACE(series->name);
        const auto worst = core::worstCase(f, *series, Tolerances{});
        ASSERT_TRUE(worst);
        EXPECT_EQ(worst->resistorTolerance, series->tolerance);
        const auto texts = core::toleranceTexts(f, *series, Tolerances{});
        EXPECT_EQ(texts.resistorTolerance, series->toleranceText);
        EXPECT_EQ(texts.seriesTolerance, std::string(series->name) + " (" + std::string(series->toleranceText) + ")");
    }
}

// Where the main window has no result, every figure is a dash and the
// warning line says why; the series and its tolerance still show.
TEST(ToleranceTest, WithoutAResultEveryFigureIsADashAndTheWarningSaysWhy) {
    // The rows miss the count, need exactly the supply (6 × 2 V = 12 V), and give a current of
    // "00".
    const struct {
        core::CalculatorFields f;
        core::ResultOutcome outcome;
    } rows[] = {
        {knownValues("20", "2", "", "12"), core::ResultOutcome::MissingInputs},
        {knownValues("20", "2", "6", "12"), core::ResultOutcome::NoVoltageLeft},
        {knownValues("00", "2", "3", "12"), core::ResultOutcome::ZeroCurrent},
    };
    // E12 is used so the "±%10" text shows that the series line does not depend on there being a
    // result.
    for (const auto& r : rows) {
        const auto texts = core::toleranceTexts(r.f, core::E12, Tolerances{});
        EXPECT_EQ(texts.seriesTolerance, "E12 (±%10)");
        for (const std::string* figure :
             {&texts.resistor, &texts.least, &texts.nominal, &texts.greatest, &texts.greatestPower, &texts.rating})
            EXPECT_EQ(*figure, "—");
        EXPECT_EQ(texts.warning, core::outcomeText(r.outcome));
    }
}

}  // namespace
