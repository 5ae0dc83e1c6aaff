#include "core/tolerance.h"
#include "tests/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using core::Circuit;
using core::Mode;
using core::ToleranceInput;
using core::Tolerances;

using testfields::knownValues;
using testfields::ledType;

Circuit circuit(double supply, double ledVoltage, int count, double current) {
    return {Mode::KnownValues, supply, ledVoltage, count, current};
}

// The worked cases: the fields as a calculation tick leaves them, E24 and
// the default tolerances (±5 % supply, ±10 % LED voltage).
struct WorkedCase {
    const char* name;
    core::CalculatorFields fields;
    double least, nominal, greatest;  // mA before rounding, within 0,005
    core::ToleranceTexts texts;
};

TEST(ToleranceTest, WorkedCasesWithTheDefaultTolerances) {
    const WorkedCase cases[] = {
        {"5 V, one 2 V LED, 150 Ω",
         knownValues("20", "2", "1", "5", "150"),
         16.19,
         20.00,
         24.21,
         {"150 Ω", "E24 (±%5)", "16,2 mA", "20,0 mA", "24,2 mA", "0,084 W", "¼ W",
          "En yüksek akım, istenen akımın %21 üzerinde."}},
        {"the typical inputs: 12 V, 3 × 2 V, 300 Ω",
         knownValues("20", "2", "3", "12", "300"),
         15.24,
         20.00,
         25.26,
         {"300 Ω", "E24 (±%5)", "15,2 mA", "20,0 mA", "25,3 mA", "0,18 W", "½ W",
          "En yüksek akım, istenen akımın %26 üzerinde."}},
        {"3,3 V and one 3 V LED, 15 Ω: dark at the least corner",
         knownValues("20", "3", "1", "3,3", "15"),
         0,
         20.00,
         53.68,
         {"15 Ω", "E24 (±%5)", "0 mA", "20,0 mA", "53,7 mA", "0,041 W", "⅛ W",
          "En yüksek akım, istenen akımın %168 üzerinde. LED'ler yanmayabilir: en düşük beslemede 3,135 V var, "
          "LED'ler 3,3 V isteyebilir."}},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto worst = core::worstCase(c.fields, core::E24, Tolerances{});
        ASSERT_TRUE(worst);
        EXPECT_NEAR(worst->least * 1000, c.least, 0.005);
        EXPECT_NEAR(worst->nominal * 1000, c.nominal, 0.005);
        EXPECT_NEAR(worst->greatest * 1000, c.greatest, 0.005);
        const core::ToleranceTexts texts = core::toleranceTexts(c.fields, core::E24, Tolerances{});
        EXPECT_EQ(texts.resistor, c.texts.resistor);
        EXPECT_EQ(texts.resistorTolerance, c.texts.resistorTolerance);
        EXPECT_EQ(texts.least, c.texts.least);
        EXPECT_EQ(texts.nominal, c.texts.nominal);
        EXPECT_EQ(texts.greatest, c.texts.greatest);
        EXPECT_EQ(texts.greatestPower, c.texts.greatestPower);
        EXPECT_EQ(texts.rating, c.texts.rating);
        EXPECT_EQ(texts.warning, c.texts.warning);
    }
}

TEST(ToleranceTest, DarkFlagComesFromTheLeastCorner) {
    const auto dark = core::worstCase(circuit(3.3, 3.0, 1, 0.02), 15, 0.05, Tolerances{});
    ASSERT_TRUE(dark);
    EXPECT_TRUE(dark->mayStayDark);
    EXPECT_EQ(dark->least, 0);
    EXPECT_DOUBLE_EQ(dark->leastSupply, 3.135);
    EXPECT_DOUBLE_EQ(dark->greatestLedVoltage, 3.3);
    // Exactly the LEDs' voltage at the least corner leaves nothing for the
    // resistor either: 6 V - 50 % is 3 V.
    const auto edge = core::worstCase(circuit(6, 3.0, 1, 0.02), 150, 0.05, Tolerances{50, 0});
    ASSERT_TRUE(edge);
    EXPECT_TRUE(edge->mayStayDark);
    EXPECT_EQ(edge->least, 0);
    // The same circuit on 5 V has voltage to spare at every corner.
    const auto lit = core::worstCase(circuit(5, 3.0, 1, 0.02), 100, 0.05, Tolerances{});
    ASSERT_TRUE(lit);
    EXPECT_FALSE(lit->mayStayDark);
    EXPECT_GT(lit->least, 0);
}

TEST(ToleranceTest, ExactPartsGiveTheNominalCurrentThreeTimes) {
    const auto worst = core::worstCase(circuit(12, 2, 3, 0.02), 300, 0, Tolerances{0, 0});
    ASSERT_TRUE(worst);
    EXPECT_EQ(worst->least, worst->nominal);
    EXPECT_EQ(worst->greatest, worst->nominal);
    EXPECT_EQ(worst->nominal, 0.02);
    EXPECT_EQ(worst->percentAbove, 0);
    const auto texts = core::toleranceTexts(worst, Mode::KnownValues);
    EXPECT_EQ(texts.least, "20,0 mA");
    EXPECT_EQ(texts.greatest, "20,0 mA");
    EXPECT_EQ(texts.warning, "");
}

// The current grows with the supply and falls with the LED voltage and the
// resistance: the least and greatest current, the greatest power and the
// dark flag must be those of all eight corners, whatever the inputs.
TEST(ToleranceTest, ExtremesAreThoseOfAllEightCorners) {
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> supplies(1, 60), ledVoltages(1.5, 4), percents(0, 50);
    std::uniform_int_distribution<int> counts(1, 8);
    const double resistorTolerances[] = {0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0};
    int dark = 0;
    for (int i = 0; i < 20000; ++i) {
        const Circuit c = circuit(supplies(random), ledVoltages(random), counts(random), 0.02);
        const double leds = c.count * c.ledVoltage;
        if (c.supply <= leds) continue;
        const double ohms = std::ceil((c.supply - leds) / c.current);
        const double r = resistorTolerances[std::size_t(i) % std::size(resistorTolerances)];
        const Tolerances t{percents(random), percents(random)};
        const auto worst = core::worstCase(c, ohms, r, t);
        ASSERT_TRUE(worst);
        double least = std::numeric_limits<double>::infinity(), greatest = 0, power = 0;
        bool anyDark = false;
        for (const double supply : {c.supply * (1 - t.supplyPercent / 100), c.supply * (1 + t.supplyPercent / 100)})
            for (const double string : {leds * (1 - t.ledVoltagePercent / 100), leds * (1 + t.ledVoltagePercent / 100)})
                for (const double resistor : {ohms * (1 - r), ohms * (1 + r)}) {
                    const double drop = supply - string;
                    anyDark = anyDark || drop <= 0;
                    const double current = drop > 0 ? drop / resistor : 0;
                    least = std::min(least, current);
                    greatest = std::max(greatest, current);
                    if (drop > 0) power = std::max(power, drop * drop / resistor);
                }
        SCOPED_TRACE(testing::Message() << c.supply << " V, " << c.count << " × " << c.ledVoltage << " V, " << ohms
                                        << " Ω ±" << r << ", ±" << t.supplyPercent << " %, ±" << t.ledVoltagePercent
                                        << " %");
        EXPECT_DOUBLE_EQ(worst->least, least);
        EXPECT_DOUBLE_EQ(worst->greatest, greatest);
        EXPECT_DOUBLE_EQ(worst->greatestPower, power);
        EXPECT_EQ(worst->mayStayDark, anyDark);
        EXPECT_LE(worst->least, worst->nominal);
        EXPECT_GE(worst->greatest, worst->nominal);
        dark += anyDark;
    }
    // Both kinds of case were drawn.
    EXPECT_GT(dark, 100);
}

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
        {ToleranceInput::Supply, ",", std::nullopt, "Besleme toleransı boş: %0 ile %50 arasında bir değer giriniz."},
        {ToleranceInput::Supply, "0,", 0, ""},
        {ToleranceInput::Supply, "1,2,3", std::nullopt,
         "Besleme toleransı bir sayı değil: %0 ile %50 arasında bir değer giriniz."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const core::ToleranceReading reading = core::readTolerance(c.input, c.text);
        EXPECT_EQ(reading.percent, c.percent);
        EXPECT_EQ(reading.refusal, c.refusal);
    }
}

// A tolerance outside 0 ... 50 % gives no figures at all rather than
// those of the nearest accepted one.
TEST(ToleranceTest, NoFiguresForRefusedTolerancesOrCircuitsWithoutCurrent) {
    const Circuit typical = circuit(12, 2, 3, 0.02);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(core::worstCase(typical, 300, 0.05, Tolerances{50, 50}));
    EXPECT_FALSE(core::worstCase(typical, 300, 0.05, Tolerances{60, 10}));
    EXPECT_FALSE(core::worstCase(typical, 300, 0.05, Tolerances{5, -0.1}));
    EXPECT_FALSE(core::worstCase(typical, 300, 0.05, Tolerances{nan, 10}));
    EXPECT_FALSE(core::worstCase(typical, 300, 1, Tolerances{}));
    EXPECT_FALSE(core::worstCase(typical, 0, 0.05, Tolerances{}));
    EXPECT_FALSE(core::worstCase(circuit(6, 2, 3, 0.02), 300, 0.05, Tolerances{}));
    EXPECT_FALSE(core::worstCase(circuit(12, 2, 3, 0), 300, 0.05, Tolerances{}));
}

TEST(ToleranceTest, LedTypeModeMeasuresAgainstTheTypesCurrent) {
    // Two red LEDs of 1,7 V and 30 mA on 12 V.
    const auto texts = core::toleranceTexts(ledType("Standart Kırmızı 5mm", "2", "12", "287"), core::E24, Tolerances{});
    EXPECT_EQ(texts.resistor, "300 Ω");
    EXPECT_EQ(texts.nominal, "28,7 mA");
    EXPECT_EQ(texts.greatest, "33,5 mA");
    EXPECT_EQ(texts.warning, "En yüksek akım, LED tipinin akımının %12 üzerinde.");
}

// The figures' own tolerance text is the series' text, for every series.
TEST(ToleranceTest, ResistorToleranceReadsAsTheSeriesSaysIt) {
    const auto f = knownValues("20", "2", "3", "12", "300");
    for (const core::ResistorSeries* series : core::AllResistorSeries) {
        SCOPED_TRACE(series->name);
        const auto worst = core::worstCase(f, *series, Tolerances{});
        ASSERT_TRUE(worst);
        EXPECT_EQ(worst->resistorTolerance, series->tolerance);
        EXPECT_EQ(core::toleranceTexts(worst, Mode::KnownValues).resistorTolerance, series->toleranceText);
    }
}

TEST(ToleranceTest, WithoutAResultEveryFigureIsADashButTheSeriesToleranceShows) {
    const auto texts = core::toleranceTexts(knownValues("20", "2", "3", "12", ""), core::E12, Tolerances{});
    EXPECT_EQ(texts.resistorTolerance, "E12 (±%10)");
    for (const std::string* figure :
         {&texts.resistor, &texts.least, &texts.nominal, &texts.greatest, &texts.greatestPower, &texts.rating})
        EXPECT_EQ(*figure, "—");
    EXPECT_EQ(texts.warning, "");
}

}  // namespace
