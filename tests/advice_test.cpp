#include "core/advice.h"
#include "core/mode.h"
#include "tests/fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::CalculatorFields;

constexpr auto kNone = std::nullopt;
constexpr double kInf = std::numeric_limits<double>::infinity();
// Every advice ends with the line that points to the details window.
const std::string kHint = "\nAyrıntılar için F2";

// The advice's first two lines, one a series.
std::string seriesLines(const std::string& advice) {
    const std::size_t first = advice.find('\n');
    return advice.substr(0, first == std::string::npos ? first : advice.find('\n', first + 1));
}

using testfields::knownValues;
using testfields::ledType;

// Every value of both series, in every decade from 1 Ω to 1 MΩ, as the
// standard lists them, then 10 MΩ: each is found as itself, and the next
// double above it finds the next value.
TEST(StandardValue, EveryValueOfEveryDecade) {
    const std::vector<int> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    const std::vector<int> e12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    const std::pair<const core::ResistorSeries*, const std::vector<int>*> series[] = {{&core::E24, &e24},
                                                                                      {&core::E12, &e12}};
    for (const auto& [s, decade] : series) {
        SCOPED_TRACE(s->name);
        std::vector<double> values;
        for (const int d : *decade) values.push_back(d / 10.0);
        for (const double scale : {1.0, 10.0, 100.0, 1e3, 1e4, 1e5})
            for (const int d : *decade) values.push_back(d * scale);
        values.push_back(10e6);
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(core::standardValueAtOrAbove(*s, values[i]), values[i]);
            const std::optional<double> next = i + 1 < values.size() ? std::optional(values[i + 1]) : kNone;
            EXPECT_EQ(core::standardValueAtOrAbove(*s, std::nextafter(values[i], kInf)), next) << values[i];
        }
    }
}

TEST(StandardValue, WorkedValues) {
    const struct {
        double ohms;
        std::optional<double> e24, e12;
    } rows[] = {
        {300, 300, 330},  // the typical use
        {1, 1, 1},        // the bottom of the range
        {0.004, 1, 1},    // a few milliohms: the smallest value, never 0
        {10, 10, 10},     // decade edges
        {9.1, 9.1, 10},
        {9100, 9100, 10000},
        {9200, 10000, 10000},
        {47000, 47000, 47000},  // an exact standard value
        {1.05, 1.1, 1.2},
        {9.2e6, 10e6, 10e6},  // the top of the range
        {10e6, 10e6, 10e6},
        {10e6 + 1, kNone, kNone},
        {2147483647, kNone, kNone},
        {0, kNone, kNone},  // no resistor needed
        {-100, kNone, kNone},
        {std::nan(""), kNone, kNone},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ohms);
        EXPECT_EQ(core::standardValueAtOrAbove(core::E24, r.ohms), r.e24);
        EXPECT_EQ(core::standardValueAtOrAbove(core::E12, r.ohms), r.e12);
    }
}

TEST(PowerRating, SmallestAtLeastTwiceThePower) {
    const struct {
        double watts;
        std::optional<double> rating;
    } rows[] = {
        {0.00001, 0.125}, {0.0625, 0.125}, {0.0626, 0.25}, {0.12, 0.25}, {0.2, 0.5},    {0.44, 1},   {0.5, 1},
        {0.51, 2},        {1.5, 3},        {1.6, 5},       {2.5, 5},     {2.51, kNone}, {10, kNone},
    };
    for (const auto& r : rows) EXPECT_EQ(core::powerRatingFor(r.watts), r.rating) << r.watts;
}

// The advice a calculation tick writes beside its ohm result: the two
// lines the window shows and the worst-case value where it differs, above
// the pointer to the details.
TEST(Advice, WrittenByTheCalculationTick) {
    const struct {
        const char* what;
        CalculatorFields f;
        const char* ohms;
        const char* text;
    } rows[] = {
        {"typical use", knownValues("20", "2", "3", "12"), "300",
         "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli\n"
         "E12 (±%10): 330 Ω → 18,2 mA, 0,11 W — ¼ W direnç yeterli\n"
         "En kötü durumda da en çok 20 mA: 390 Ω"},
        {"1 W", knownValues("20", "2", "1", "24"), "1100",
         "E24 (±%5): 1,1 kΩ → 20 mA, 0,44 W — 1 W direnç yeterli\n"
         "E12 (±%10): 1,2 kΩ → 18,3 mA, 0,4 W — 1 W direnç yeterli\n"
         "En kötü durumda da en çok 20 mA: 1,3 kΩ"},
        {"LED type, ½ W", ledType("Standart Yeşil 5mm", "2", "12"), "304",
         "E24 (±%5): 330 Ω → 23 mA, 0,18 W — ½ W direnç yeterli\n"
         "E12 (±%10): 330 Ω → 23 mA, 0,18 W — ½ W direnç yeterli\n"
         "En kötü durumda da en çok 25 mA: 390 Ω"},
        {"LED type, blue", ledType("Standart Mavi 5mm", "2", "12"), "187",
         "E24 (±%5): 200 Ω → 28 mA, 0,16 W — ½ W direnç yeterli\n"
         "E12 (±%10): 220 Ω → 25,5 mA, 0,14 W — ½ W direnç yeterli\n"
         "En kötü durumda da en çok 30 mA: 240 Ω"},
        {"decade edge", knownValues("1", "2", "1", "11,1"), "9100",
         "E24 (±%5): 9,1 kΩ → 1 mA, 0,0091 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 10 kΩ → 0,91 mA, 0,0083 W — ⅛ W direnç yeterli\n"
         "En kötü durumda da en çok 1 mA: 11 kΩ"},
        {"a few milliohms", knownValues("20", "2", "1", "2,0001"), "1",
         "E24 (±%5): 1 Ω → 0,1 mA, 0,00000001 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 1 Ω → 0,1 mA, 0,00000001 W — ⅛ W direnç yeterli\n"
         "En kötü durumda da en çok 20 mA: 16 Ω"},
        // The worst-case value would lie beyond 10 MΩ: no line for it.
        {"top of the range", knownValues("0,001", "2", "1", "12"), "10000000",
         "E24 (±%5): 10 MΩ → 0,001 mA, 0,00001 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 10 MΩ → 0,001 mA, 0,00001 W — ⅛ W direnç yeterli"},
        {"beyond 5 W", knownValues("1000", "2", "1", "12"), "10",
         "E24 (±%5): 10 Ω → 1.000 mA, 10 W — 5 W direnç yetmez\n"
         "E12 (±%10): 10 Ω → 1.000 mA, 10 W — 5 W direnç yetmez\n"
         "En kötü durumda da en çok 1.000 mA: 12 Ω"},
    };
    for (const auto& r : rows) {
        CalculatorFields f = r.f;
        EXPECT_TRUE(core::calculationTick(f)) << r.what;
        EXPECT_EQ(f.OEdit, r.ohms) << r.what;
        EXPECT_EQ(f.advice, std::string(r.text) + kHint) << r.what;
    }
}

// Above 60 V the advice warns of touch, and where one resistor would take
// more than its element voltage it says how many to put in series.
TEST(Advice, HighVoltageWarnings) {
    CalculatorFields f = knownValues("0,5", "2", "1", "400");
    EXPECT_TRUE(core::calculationTick(f));
    EXPECT_EQ(f.advice,
              "E24 (±%5): 820 kΩ → 0,485 mA, 0,19 W — ½ W direnç yeterli\n"
              "E12 (±%10): 820 kΩ → 0,485 mA, 0,19 W — ½ W direnç yeterli\n"
              "En kötü durumda da en çok 0,5 mA: 910 kΩ\n"
              "Dirençte 398 V var; ½ W bir direnç en çok 350 V'a dayanır: 2 eş direnci seri bağlayın.\n"
              "Dikkat: 60 V üzerindeki gerilim dokunmaya karşı güvenli değildir; böyle bir kaynakta seri direnç "
              "tehlikelidir ve çok güç yakar." +
                  kHint);
    // A supply typed with an exponent, its current as well: 1000 Ω with
    // 10^300 V across it is answered at once, with a count of resistors.
    CalculatorFields huge = knownValues("1E300", "2", "1", "1E300");
    EXPECT_TRUE(core::calculationTick(huge));
    EXPECT_NE(huge.advice.find("eş direnci seri bağlayın."), std::string::npos) << huge.advice;
    // 60 V itself is still touch-safe; 61 V is not.
    for (const auto& [supply, warned] : {std::pair{"60", false}, std::pair{"61", true}}) {
        CalculatorFields g = knownValues("20", "2", "1", supply);
        EXPECT_TRUE(core::calculationTick(g));
        EXPECT_EQ(g.advice.find("Dikkat: 60 V") != std::string::npos, warned) << supply;
    }
}

// Whatever leaves no resistor to buy leaves no advice, also where an
// earlier tick wrote one.
// The advice starts from the resistance the inputs give, not from the
// whole ohms shown: where the rounding up adds an ohm, a series value equal
// to the resistance is still the one to buy, and it gives the current asked
// for. One row a decade lies exactly on a series value in decimal.
TEST(Advice, StartsFromTheResistanceNotTheWholeOhms) {
    const struct {
        CalculatorFields f;
        const char* ohms;  // OEdit, rounded up as ever
        const char* e24;   // how each line begins
        const char* e12;
    } rows[] = {
        {knownValues("20", "3,2", "3", "12"), "121", "E24 (±%5): 120 Ω → 20 mA, 0,048 W — ⅛ W",
         "E12 (±%10): 120 Ω → 20 mA, 0,048 W — ⅛ W"},
        {knownValues("20", "2", "3", "12"), "300", "E24 (±%5): 300 Ω → 20 mA", "E12 (±%10): 330 Ω → 18,2 mA"},
        {knownValues("20", "3,3", "1", "5"), "86", "E24 (±%5): 91 Ω → ", "E12 (±%10): 100 Ω → "},
        {knownValues("20", "3,2", "1", "3,224"), "2", "E24 (±%5): 1,2 Ω → 20 mA", "E12 (±%10): 1,2 Ω → 20 mA"},
        {knownValues("20", "3,2", "1", "3,44"), "12", "E24 (±%5): 12 Ω → 20 mA", "E12 (±%10): 12 Ω → 20 mA"},
        {knownValues("20", "3,2", "1", "5,6"), "120", "E24 (±%5): 120 Ω → 20 mA", "E12 (±%10): 120 Ω → 20 mA"},
        {knownValues("20", "3,2", "1", "27,2"), "1200", "E24 (±%5): 1,2 kΩ → 20 mA", "E12 (±%10): 1,2 kΩ → 20 mA"},
        {knownValues("20", "3,2", "1", "243,2"), "12000", "E24 (±%5): 12 kΩ → 20 mA", "E12 (±%10): 12 kΩ → 20 mA"},
        {knownValues("20", "3,2", "1", "2403,2"), "120000", "E24 (±%5): 120 kΩ → 20 mA", "E12 (±%10): 120 kΩ → 20 mA"},
        {knownValues("20", "3,2", "1", "24003,2"), "1200000", "E24 (±%5): 1,2 MΩ → 20 mA",
         "E12 (±%10): 1,2 MΩ → 20 mA"},
        {ledType("Standart Beyaz 5mm", "3", "13,2"), "120", "E24 (±%5): 120 Ω → 30 mA", "E12 (±%10): 120 Ω → 30 mA"},
    };
    for (const auto& r : rows) {
        CalculatorFields f = r.f;
        ASSERT_TRUE(core::calculationTick(f));
        const std::string inputs = f.bsSkinCheckRadioBox1
                                       ? f.LEDI + " mA, " + f.LEDU + " V × " + f.LEDs + ", " + f.Gerilim
                                       : f.LEdtip + " × " + f.Ledss + ", " + f.gerilim2;
        EXPECT_EQ(f.OEdit, r.ohms) << inputs;
        const auto newline = f.advice.find('\n');
        ASSERT_NE(newline, std::string::npos) << inputs;
        EXPECT_EQ(f.advice.substr(0, std::string(r.e24).size()), r.e24) << inputs << ": " << f.advice;
        EXPECT_EQ(f.advice.substr(newline + 1, std::string(r.e12).size()), r.e12) << inputs << ": " << f.advice;
    }
}

TEST(Advice, NoneWithoutAResistorToBuy) {
    const struct {
        const char* what;
        CalculatorFields f;
        bool (*tick)(CalculatorFields&);
    } rows[] = {
        {"no resistor needed", knownValues("20", "2", "1", "2"), core::calculationTick},
        {"supply below the LEDs", knownValues("20", "2", "7", "12"), core::calculationTick},
        {"beyond 10 MΩ", knownValues("0,001", "2", "1", "12,1"), core::calculationTick},
        {"inputs emptied by a mode change", knownValues("", "", "", ""), core::calculationTick},
        {"a required field emptied", knownValues("20", "2", "", "12"), core::calculationTick},
        {"a text that is no number", knownValues("20", "2", "3", "1x"), core::calculationTick},
        {"a failing check (2^31 LEDs)", knownValues("20", "1", "3", "2147483648"), core::checkTick},
        {"no LED driven", knownValues("20", "2", "3", "1"), core::checkTick},
    };
    for (const auto& r : rows) {
        CalculatorFields f = r.f;
        f.OEdit = "300";
        f.advice = "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli";
        r.tick(f);
        EXPECT_EQ(f.advice, "") << r.what;
    }
    CalculatorFields cleared = knownValues("20", "2", "3", "12");
    ASSERT_TRUE(core::calculationTick(cleared));
    ASSERT_NE(cleared.advice, "");
    core::ClearResults(cleared);
    EXPECT_EQ(cleared.advice, "");
}

// The advice for the fields: the value to buy from each series, what it
// gives, and the nearest doubles of its exact figures.
TEST(Advice, ForTheFieldsInputs) {
    const auto advice = core::resistorAdvice(knownValues("20", "2", "3", "12"));
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->e24.series, &core::E24);
    EXPECT_EQ(advice->e24.ohms, 300);
    EXPECT_EQ(advice->e24.point.current, 0.02);
    EXPECT_EQ(advice->e24.point.power, 0.12);
    EXPECT_EQ(advice->e24.point.rating, 0.25);
    EXPECT_EQ(advice->e12.series, &core::E12);
    EXPECT_EQ(advice->e12.ohms, 330);
    EXPECT_EQ(advice->e12.point.current, 6.0 / 330);
    EXPECT_EQ(advice->e12.point.power, 36.0 / 330);
    EXPECT_EQ(advice->e12.point.rating, 0.25);

    // No voltage left for the resistor, or a result out of the series' range.
    EXPECT_EQ(core::resistorAdvice(knownValues("20", "2", "6", "12")), std::nullopt);
    EXPECT_EQ(core::resistorAdvice(knownValues("20", "2", "7", "12")), std::nullopt);
    EXPECT_EQ(core::resistorAdvice(knownValues("0,001", "2", "1", "12,1")), std::nullopt);
    EXPECT_EQ(core::resistorAdvice(knownValues("20", "2", "", "12")), std::nullopt);
}

// Every figure is rounded half up from its exact value, and every decision
// is made on exact values, so neither binary noise nor the compiler's
// floating-point settings can change a text.
TEST(Advice, ExactFiguresAndDecisions) {
    const struct {
        const char* what;
        CalculatorFields f;
        const char* text;
    } rows[] = {
        {"9,125 mA is a tie", knownValues("9,125", "2", "1", "2,9125"),
         "E24 (±%5): 100 Ω → 9,13 mA, 0,0083 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 100 Ω → 9,13 mA, 0,0083 W — ⅛ W direnç yeterli"},
        {"66,75 mA and 0,4455 W are ties", knownValues("66,75", "2", "1", "8,675"),
         "E24 (±%5): 100 Ω → 66,8 mA, 0,45 W — 1 W direnç yeterli\n"
         "E12 (±%10): 100 Ω → 66,8 mA, 0,45 W — 1 W direnç yeterli"},
        {"732,5 mA is a tie", knownValues("732,5", "2", "1", "9,325"),
         "E24 (±%5): 10 Ω → 733 mA, 5,4 W — 5 W direnç yetmez\n"
         "E12 (±%10): 10 Ω → 733 mA, 5,4 W — 5 W direnç yetmez"},
        {"0,0625 W: twice is exactly ⅛ W", ledType("Standart Turuncu 5mm", "13", "24,6"),
         "E24 (±%5): 91 Ω → 27,5 mA, 0,069 W — ¼ W direnç yeterli\n"
         "E12 (±%10): 100 Ω → 25 mA, 0,063 W — ⅛ W direnç yeterli"},
        {"0,25 W: twice is exactly ½ W, also where a fused multiply-add would round",
         knownValues("500", "1,7", "5", "9"),
         "E24 (±%5): 1 Ω → 500 mA, 0,25 W — ½ W direnç yeterli\n"
         "E12 (±%10): 1 Ω → 500 mA, 0,25 W — ½ W direnç yeterli"},
        {"470 Ω gives exactly 1 mA", knownValues("1", "2,3", "3", "7,37"),
         "E24 (±%5): 470 Ω → 1 mA, 0,00047 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 470 Ω → 1 mA, 0,00047 W — ⅛ W direnç yeterli"},
    };
    for (const auto& r : rows) {
        CalculatorFields f = r.f;
        EXPECT_TRUE(core::calculationTick(f)) << r.what;
        EXPECT_EQ(seriesLines(f.advice), r.text) << r.what;
    }
}

// Inputs whose advice lies on a rounding edge of its shown digits or of
// the rating (0,0625 W against ⅛ W), found where a build with excess
// precision in its doubles (32-bit x86 on the x87 unit), or one that fuses
// a multiply and a subtraction into one operation (GCC's default on
// aarch64), showed other texts than x86-64: every platform and every build
// must show these, the texts of the exact figures.
TEST(Advice, EdgeCasesComeOutTheSameOnEveryPlatform) {
    const struct {
        CalculatorFields f;
        const char* text;
    } rows[] = {
        {ledType("Standart Kırmızı 5mm", "6", "14,7"),
         "E24 (±%5): 150 Ω → 30 mA, 0,14 W — ½ W direnç yeterli\n"
         "E12 (±%10): 150 Ω → 30 mA, 0,14 W — ½ W direnç yeterli"},
        {ledType("Standart Kırmızı 5mm", "1", "4,2"),
         "E24 (±%5): 91 Ω → 27,5 mA, 0,069 W — ¼ W direnç yeterli\n"
         "E12 (±%10): 100 Ω → 25 mA, 0,063 W — ⅛ W direnç yeterli"},
        {ledType("Standart Kırmızı 5mm", "1", "24,2"),
         "E24 (±%5): 750 Ω → 30 mA, 0,68 W — 2 W direnç yeterli\n"
         "E12 (±%10): 820 Ω → 27,4 mA, 0,62 W — 2 W direnç yeterli"},
        {ledType("Standart Kırmızı 5mm", "2", "8"),
         "E24 (±%5): 160 Ω → 28,8 mA, 0,13 W — ½ W direnç yeterli\n"
         "E12 (±%10): 180 Ω → 25,6 mA, 0,12 W — ¼ W direnç yeterli"},
        {ledType("Standart Yeşil 5mm", "1", "11,2"),
         "E24 (±%5): 360 Ω → 25 mA, 0,23 W — ½ W direnç yeterli\n"
         "E12 (±%10): 390 Ω → 23,1 mA, 0,21 W — ½ W direnç yeterli"},
        {ledType("Standart Mavi 5mm", "2", "22,5"),
         "E24 (±%5): 560 Ω → 28,8 mA, 0,46 W — 1 W direnç yeterli\n"
         "E12 (±%10): 560 Ω → 28,8 mA, 0,46 W — 1 W direnç yeterli"},
        {knownValues("2", "1,7", "6", "14,7"),
         "E24 (±%5): 2,4 kΩ → 1,88 mA, 0,0084 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 2,7 kΩ → 1,67 mA, 0,0075 W — ⅛ W direnç yeterli"},
        {knownValues("2", "2,7", "5", "13,8"),
         // 150 Ω exactly (shown 151): the advice is the value itself.
         "E24 (±%5): 150 Ω → 2 mA, 0,0006 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 150 Ω → 2 mA, 0,0006 W — ⅛ W direnç yeterli"},
        {knownValues("500", "1,7", "5", "9"),
         // 0,5 V across 1 Ω: 0,25 W, and ½ W is twice that exactly.
         "E24 (±%5): 1 Ω → 500 mA, 0,25 W — ½ W direnç yeterli\n"
         "E12 (±%10): 1 Ω → 500 mA, 0,25 W — ½ W direnç yeterli"},
        {knownValues("45", "1,8", "3", "6,9"),
         // 1,5 V across 36 Ω: 0,0625 W, half of ⅛ W.
         "E24 (±%5): 36 Ω → 41,7 mA, 0,063 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 39 Ω → 38,5 mA, 0,058 W — ⅛ W direnç yeterli"},
        {knownValues("6", "1,8", "5", "10,1"),
         // 1,1 V across 200 Ω: 0,00605 W, a tie in the power's two digits.
         "E24 (±%5): 200 Ω → 5,5 mA, 0,0061 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 220 Ω → 5 mA, 0,0055 W — ⅛ W direnç yeterli"},
        {knownValues("45", "1,8", "5", "9,7"),
         // 0,7 V across 16 Ω: 43,75 mA, a tie in the current's three digits.
         "E24 (±%5): 16 Ω → 43,8 mA, 0,031 W — ⅛ W direnç yeterli\n"
         "E12 (±%10): 18 Ω → 38,9 mA, 0,027 W — ⅛ W direnç yeterli"},
    };
    for (const auto& r : rows) {
        CalculatorFields f = r.f;
        ASSERT_TRUE(core::calculationTick(f));
        const std::string inputs = f.bsSkinCheckRadioBox1
                                       ? f.LEDI + " mA, " + f.LEDU + " V × " + f.LEDs + ", " + f.Gerilim
                                       : f.LEdtip + " × " + f.Ledss + ", " + f.gerilim2;
        EXPECT_EQ(seriesLines(f.advice), r.text) << inputs << " V";
    }
}

}  // namespace
