#include "core/ledstrings.h"

#include "core/numbertext.h"
#include "core/safety.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using core::CalculatorFields;
using core::NoPlanReason;
using core::StringPlan;

// The inputs of a mode without a count: a plan brings its own.
CalculatorFields knownValues(std::string mA, std::string ledVolts, std::string supply) {
    return core::fieldsWith(core::Mode::KnownValues, {mA, ledVolts, {}, {}, supply});
}

CalculatorFields ledType(std::string type, std::string supply) {
    return core::fieldsWith(core::Mode::LedType, {{}, {}, type, {}, supply});
}

// A plan with every part at its nominal value.
core::StringRequest request(std::int32_t total, std::optional<std::int32_t> perString = std::nullopt,
                            std::optional<double> battery = std::nullopt) {
    return {total, perString, battery, std::nullopt};
}

// A plan for the worst case of these tolerances (by default the Tolerans
// tab's: supply ±5 %, LEDs ±10 %).
core::StringRequest worstCaseRequest(std::int32_t total, std::optional<std::int32_t> perString = std::nullopt,
                                     core::Tolerances tolerances = {}) {
    return {total, perString, std::nullopt, tolerances};
}

// A group as the tests write it: strings × LEDs, the resistance the inputs
// give, the standard value and the string current in mA.
struct Group {
    std::int32_t strings, leds;
    double resistance, ohms, milliamperes;
};

TEST(LedStrings, WorkedPlans) {
    const struct {
        const char* name;
        CalculatorFields fields;
        std::int32_t total;
        std::optional<std::int32_t> perString;
        std::int32_t longest;
        std::vector<Group> groups;
    } cases[] = {
        {"six", knownValues("20", "2", "12"), 6, {}, 5, {{2, 3, 300, 300, 20}}},
        {"ten", knownValues("20", "2", "12"), 10, {}, 5, {{2, 5, 100, 100, 20}}},
        {"eleven", knownValues("20", "2", "12"), 11, {}, 5, {{2, 4, 200, 200, 20}, {1, 3, 300, 300, 20}}},
        {"one", knownValues("20", "2", "12"), 1, {}, 1, {{1, 1, 500, 510, 10 / 0.51}}},
        {"blue type", ledType("Standart Mavi 5mm", "5"), 20, {}, 1, {{20, 1, 60, 62, 1.8 / 0.062}}},
        {"blue typed", knownValues("20", "3,2", "5"), 20, {}, 1, {{20, 1, 90, 91, 1.8 / 0.091}}},
        // The user's length, with the rest in one shorter string; a length
        // above the total is one string of all.
        {"eleven by five", knownValues("20", "2", "12"), 11, 5, 5, {{2, 5, 100, 100, 20}, {1, 1, 500, 510, 10 / 0.51}}},
        {"six by three", knownValues("20", "2", "12"), 6, 3, 5, {{2, 3, 300, 300, 20}}},
        {"three by five", knownValues("20", "2", "12"), 3, 5, 3, {{1, 3, 300, 300, 20}}},
        // The longest string of 1000 LEDs is the total, not the supply's
        // quotient of 12000.
        {"thousand", knownValues("20", "0,001", "12"), 1000, {}, 1000, {{1, 1000, 550, 560, 11 / 0.56}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = core::planStrings(c.fields, request(c.total, c.perString), core::E24);
        ASSERT_TRUE(std::holds_alternative<StringPlan>(outcome)) << core::planText(outcome);
        const StringPlan& plan = std::get<StringPlan>(outcome);
        EXPECT_EQ(plan.longestString, c.longest);
        ASSERT_EQ(plan.groups.size(), c.groups.size());
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            const core::StringGroup& got = plan.groups[i];
            const Group& want = c.groups[i];
            EXPECT_EQ(got.strings, want.strings) << i;
            EXPECT_EQ(got.ledsPerString, want.leds) << i;
            EXPECT_DOUBLE_EQ(got.resistance, want.resistance) << i;
            EXPECT_EQ(got.ohms, want.ohms) << i;
            EXPECT_NEAR(got.point.current * 1000, want.milliamperes, 1e-9) << i;
        }
    }
}

TEST(LedStrings, TextOfWorkedPlans) {
    const CalculatorFields typical = knownValues("20", "2", "12");
    EXPECT_EQ(core::planText(core::planStrings(typical, request(6, {}, 2000), core::E24)),
              "6 LED: 2 paralel dizi (bir dizide en çok 5 LED)\n"
              "2 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli\n"
              "Beslemeden 40 mA, 0,48 W; LED'lere 0,24 W (%50)\n"
              "2.000 mAh pil: 50 saat");
    EXPECT_EQ(core::planText(core::planStrings(typical, request(11), core::E24)),
              "11 LED: 3 paralel dizi (bir dizide en çok 5 LED)\n"
              "2 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA, 0,08 W — ¼ W direnç yeterli\n"
              "1 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli\n"
              "Beslemeden 60 mA, 0,72 W; LED'lere 0,44 W (%61)");
    EXPECT_EQ(core::planText(core::planStrings(typical, request(11, 5, 0), core::E12)),
              "11 LED: 3 paralel dizi (dizi başına 5 LED istendi)\n"
              "2 dizi × 5 LED (hesap 100 Ω): E12 100 Ω → 20 mA, 0,04 W — ⅛ W direnç yeterli\n"
              "1 dizi × 1 LED (hesap 500 Ω): E12 560 Ω → 17,9 mA, 0,18 W — ½ W direnç yeterli\n"
              "Beslemeden 57,9 mA, 0,69 W; LED'lere 0,44 W (%63)");
    // A series of three figures shows three: 301 Ω, not 300 Ω.
    EXPECT_EQ(core::planText(core::planStrings(typical, request(3), core::E96)),
              "3 LED: tek dizi (hepsi seri)\n"
              "1 dizi × 3 LED (hesap 300 Ω): E96 301 Ω → 19,9 mA, 0,12 W — ¼ W direnç yeterli\n"
              "Beslemeden 19,9 mA, 0,24 W; LED'lere 0,12 W (%50)");
}

// Under the worst case a string is only as long as keeps its current
// between half and one and a half times the one asked for, and each
// resistor is rated for its greatest power.
TEST(LedStrings, WorstCasePlans) {
    const auto planOf = [](const CalculatorFields& f, const core::StringRequest& r) {
        const auto outcome = core::planStrings(f, r, core::E24);
        EXPECT_TRUE(std::holds_alternative<StringPlan>(outcome)) << core::planText(outcome);
        return std::get<StringPlan>(outcome);
    };
    // 230 LEDs on 12 V: strings of 5 (100 Ω) would get 3,81 to 37,9 mA.
    const StringPlan plan = planOf(knownValues("20", "2", "12"), worstCaseRequest(230));
    EXPECT_EQ(plan.longestString, 4);
    ASSERT_EQ(plan.groups.size(), 2u);
    EXPECT_EQ(plan.groups[0].strings, 56);
    EXPECT_EQ(plan.groups[0].ledsPerString, 4);
    EXPECT_EQ(plan.groups[0].ohms, 200);
    EXPECT_EQ(plan.groups[1].strings, 2);
    EXPECT_EQ(plan.groups[1].ledsPerString, 3);
    EXPECT_EQ(plan.groups[1].ohms, 300);
    for (const core::StringGroup& group : plan.groups) {
        ASSERT_TRUE(group.worst);
        EXPECT_TRUE(group.worst->withinBand);
        EXPECT_EQ(group.worst->rating, 0.5);
    }
    EXPECT_EQ(plan.text,
              "230 LED: 58 paralel dizi (bir dizide en çok 4 LED)\n"
              "56 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA (12,4–28,4 mA), en çok 0,15 W — ½ W direnç yeterli\n"
              "2 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA (15,2–25,3 mA), en çok 0,18 W — ½ W direnç yeterli\n"
              "Beslemeden 1.160 mA, 14 W; LED'lere 9,2 W (%66)");

    // A length asked for beyond the band is planned, with its warning.
    const StringPlan five = planOf(knownValues("20", "2", "12"), worstCaseRequest(230, 5));
    EXPECT_EQ(five.groups.front().ledsPerString, 5);
    EXPECT_FALSE(five.groups.front().worst->withinBand);
    ASSERT_EQ(five.warnings.size(), 1u);
    EXPECT_EQ(five.warnings.front(),
              "5 LED'lik dizilerde: En düşük beslemede 3,81 mA: LED'ler sönük kalır (dirençte 0,4 V kalıyor). En "
              "yüksek beslemede 37,9 mA: istenen akımın 1,5 katını aşıyor.");

    // 100 V, blue: the band, not the supply, sets the length; above 60 V the
    // touch-safety note comes last.
    const StringPlan blue = planOf(ledType("Standart Mavi 5mm", "100"), worstCaseRequest(100));
    EXPECT_LT(blue.longestString, 29);
    for (const core::StringGroup& group : blue.groups) EXPECT_TRUE(group.worst->withinBand);
    ASSERT_FALSE(blue.warnings.empty());
    EXPECT_EQ(blue.warnings.back(), core::kTouchSafetyNote);

    // A limit below the greatest current: each group says so.
    core::Tolerances pin;
    pin.currentLimitMilliamperes = 25;
    const StringPlan limited = planOf(knownValues("20", "2", "12"), worstCaseRequest(7, {}, pin));
    ASSERT_EQ(limited.warnings.size(), 2u);
    EXPECT_EQ(limited.warnings[0], "4 LED'lik dizilerde: En yüksek akım 28,4 mA, 25 mA sınırının üzerinde.");
    EXPECT_EQ(limited.warnings[1], "3 LED'lik dizilerde: En yüksek akım 25,3 mA, 25 mA sınırının üzerinde.");
}

// When even one LED is beyond the band (a supply that may sag by half),
// the plan keeps the supply's longest string and warns.
TEST(LedStrings, NoLengthWithinTheBandKeepsTheLongestAndWarns) {
    core::Tolerances sagging;
    sagging.supplyPercent = 50;
    const auto outcome = core::planStrings(knownValues("20", "2", "12"), worstCaseRequest(10, {}, sagging), core::E24);
    const StringPlan& plan = std::get<StringPlan>(outcome);
    EXPECT_EQ(plan.longestString, 5);
    EXPECT_FALSE(plan.groups.front().worst->withinBand);
    EXPECT_FALSE(plan.warnings.empty());
}

TEST(LedStrings, TotalsOfTheTypicalPlan) {
    const auto outcome = core::planStrings(knownValues("20", "2", "12"), request(6, {}, 2000), core::E24);
    const StringPlan& plan = std::get<StringPlan>(outcome);
    EXPECT_DOUBLE_EQ(plan.supplyCurrent, 0.04);
    EXPECT_DOUBLE_EQ(plan.supplyPower, 0.48);
    EXPECT_DOUBLE_EQ(plan.ledPower, 0.24);
    EXPECT_DOUBLE_EQ(plan.ledShare, 0.5);
    EXPECT_DOUBLE_EQ(plan.batteryHours.value(), 50);
    EXPECT_EQ(plan.groups.front().point.rating, 0.25);
    EXPECT_DOUBLE_EQ(plan.groups.front().point.power, 0.12);
}

TEST(LedStrings, NoPlan) {
    const CalculatorFields typical = knownValues("20", "2", "12");
    const struct {
        const char* name;
        CalculatorFields fields;
        core::StringRequest request;
        NoPlanReason reason;
        const char* text;
    } cases[] = {
        {"empty supply", knownValues("20", "2", ""), request(6), NoPlanReason::MissingInputs,
         "Ana penceredeki değerler eksik: önce LED'i ve besleme gerilimini girin."},
        {"empty type supply", ledType("Standart Mavi 5mm", ""), request(6), NoPlanReason::MissingInputs, nullptr},
        {"no mode", CalculatorFields{}, request(6), NoPlanReason::MissingInputs, nullptr},
        {"zero LED voltage", knownValues("20", "0", "12"), request(6), NoPlanReason::InvalidInputs, nullptr},
        {"zero current", knownValues("0", "2", "12"), request(6), NoPlanReason::InvalidInputs, nullptr},
        {"no LEDs", typical, request(0), NoPlanReason::TotalOutOfRange,
         "Toplam LED sayısı 1 ile 1.000 arasında olmalı."},
        {"too many LEDs", typical, request(1001), NoPlanReason::TotalOutOfRange, nullptr},
        {"LED at the supply", knownValues("20", "2", "2"), request(6), NoPlanReason::NoVoltageForOneLed,
         "Tek LED bile dirence gerilim bırakmıyor: LED 2 V, besleme 2 V."},
        {"LED above the supply", ledType("Standart Mavi 5mm", "3"), request(1), NoPlanReason::NoVoltageForOneLed,
         "Tek LED bile dirence gerilim bırakmıyor: LED 3,2 V, besleme 3 V."},
        {"six per string", typical, request(6, 6), NoPlanReason::StringTooLong,
         "6 LED'lik dizi dirence gerilim bırakmıyor (6 × 2 V ≥ 12 V): bir dizide en çok 5 LED olabilir."},
        {"zero per string", typical, request(6, 0), NoPlanReason::EmptyString, "Bir dizide en az 1 LED olmalı."},
        {"above 10 MΩ", knownValues("0,0001", "2", "12"), request(6), NoPlanReason::BeyondStandardValues,
         "Hesaplanan direnç 10 MΩ'un üzerinde: standart değer yok."},
        // A sign the keys cannot type, from elsewhere: named as it is.
        {"negative supply", knownValues("20", "2", "-5"), request(6), NoPlanReason::NoVoltageForOneLed,
         "Tek LED bile dirence gerilim bırakmıyor: LED 2 V, besleme -5 V."},
        // Beyond the main window's range of whole ohms, still the same answer.
        {"above 2^31 Ω", knownValues("0,000001", "2", "12"), request(6), NoPlanReason::BeyondStandardValues, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = core::planStrings(c.fields, c.request, core::E24);
        ASSERT_TRUE(std::holds_alternative<core::NoPlan>(outcome)) << core::planText(outcome);
        EXPECT_EQ(std::get<core::NoPlan>(outcome).reason, c.reason);
        if (c.text) {
            EXPECT_EQ(core::planText(outcome), c.text);
        }
    }
}

// A decimal text of up to three fraction digits in thousandths, exactly.
long long thousandths(const std::string& text) {
    std::string digits = text;
    const auto comma = digits.find(',');
    std::size_t fraction = 0;
    if (comma != std::string::npos) {
        fraction = digits.size() - comma - 1;
        digits.erase(comma, 1);
    }
    long long value = digits.empty() ? 0 : std::stoll(digits);
    for (; fraction < 3; ++fraction) value *= 10;
    return value;
}

std::string decimalText(std::mt19937& random, int integerDigitsMax) {
    std::uniform_int_distribution<int> digit(0, 9), integerDigits(0, integerDigitsMax), fractionDigits(0, 3);
    std::string text;
    for (int i = integerDigits(random); i > 0; --i) text += char('0' + digit(random));
    if (const int n = fractionDigits(random); n > 0) {
        text += ',';
        for (int i = 0; i < n; ++i) text += char('0' + digit(random));
    }
    return text.empty() || text == "," ? "1" : text;
}

// Random inputs of both modes: every plan holds exactly the total, in
// strings that each leave a voltage for their resistor, with the series
// value at or above the resistance the inputs give for that count; without
// a length asked for, the fewest such strings, their lengths at most one
// apart, and no longer string would leave a voltage.
TEST(LedStrings, RandomInputs) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> total(1, core::kMostLedsInPlan), type(0, 7), coin(0, 3);
    int plans = 0;
    for (int round = 0; round < 4000; ++round) {
        const bool typed = coin(random) != 0;
        const core::LedType& led = core::LedTypes[std::size_t(type(random))];
        CalculatorFields f = typed ? knownValues(decimalText(random, 3), decimalText(random, 1), "")
                                   : ledType(std::string(led.text), "");
        (typed ? f.Gerilim : f.gerilim2) = decimalText(random, 3);
        const std::int32_t n = total(random);
        std::optional<std::int32_t> perString;
        if (coin(random) == 0) perString = std::uniform_int_distribution<int>(1, 40)(random);
        SCOPED_TRACE(f.LEDI + " mA " + f.LEDU + " V " + f.Gerilim + f.gerilim2 + " V " + f.LEdtip + " total " +
                     std::to_string(n) + " per string " + std::to_string(perString.value_or(0)));
        // Supply and LED voltage in millivolts, exactly: k LEDs leave a
        // voltage when k × LED < supply.
        const long long supply = thousandths(typed ? f.Gerilim : f.gerilim2);
        const long long ledVoltage = typed ? thousandths(f.LEDU) : std::llround(led.voltage * 1000);
        const auto leaves = [&](long long k) { return k * ledVoltage < supply; };
        const auto outcome = core::planStrings(f, request(n, perString), core::E24);
        const auto* plan = std::get_if<StringPlan>(&outcome);
        if (!plan) {
            const auto reason = std::get<core::NoPlan>(outcome).reason;
            if (reason == NoPlanReason::NoVoltageForOneLed) {
                EXPECT_FALSE(leaves(1));
            }
            if (reason == NoPlanReason::StringTooLong) {
                EXPECT_FALSE(leaves(std::min(*perString, n)));
            }
            continue;
        }
        ++plans;
        std::int32_t leds = 0, shortest = n, longest = 0;
        for (const core::StringGroup& group : plan->groups) {
            leds += group.strings * group.ledsPerString;
            shortest = std::min(shortest, group.ledsPerString);
            longest = std::max(longest, group.ledsPerString);
            EXPECT_TRUE(leaves(group.ledsPerString));
            EXPECT_GT(group.point.current, 0);
            const double resistance = double(supply - group.ledsPerString * ledVoltage) / 1000 / plan->circuit.current;
            EXPECT_NEAR(group.resistance, resistance, 1e-9 * resistance);
            EXPECT_GE(group.ohms, group.resistance);
            EXPECT_EQ(core::standardValueBelow(core::E24, group.ohms).value_or(0) < group.resistance, true);
        }
        EXPECT_EQ(leds, n);
        EXPECT_LE(longest, plan->longestString);
        if (plan->longestString < n) {
            EXPECT_FALSE(leaves(plan->longestString + 1));
        }
        if (!perString) {
            EXPECT_LE(longest - shortest, 1);
            EXPECT_EQ(plan->stringCount(), (n + plan->longestString - 1) / plan->longestString);
        }
    }
    // The inputs reach plans often enough to mean something.
    EXPECT_GT(plans, 1000);
}

}  // namespace
