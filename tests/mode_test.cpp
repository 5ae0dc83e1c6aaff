/*
 * Tests how the core reads the calculator's fields for each mode. modeOf picks the mode from the
 * two radio flags, and inputFieldsOf names the member pointers that mode reads. fieldsWith writes
 * typed inputs into one mode's members only, and inputsFilled asks whether those members hold
 * usable values. exact::circuitOf turns them into exact fractions for supply, LED voltage and
 * current in amperes, plus a count. In the LED type mode the voltage and current come from the
 * type's table row, not from typed fields.
 */
#include "core/mode.h"
#include "core/exactcircuit.h"
#include "tests/fields.h"

#include "core/numbertext.h"

#include <gtest/gtest.h>

namespace {

using testfields::knownValues;

// The fraction a decimal text stands for.
core::exact::Rational decimal(const char* text) { return *core::exact::parse(text); }

// Box 1 is set while box 2 is still set, so the last check shows that box 1 wins when both flags
// are true.
TEST(ModeTest, BoxOneWinsAndNeitherIsNone) {
    core::CalculatorFields f;
    EXPECT_EQ(core::modeOf(f), core::Mode::None);
    f.bsSkinCheckRadioBox2 = true;
    EXPECT_EQ(core::modeOf(f), core::Mode::LedType);
    f.bsSkinCheckRadioBox1 = true;
    EXPECT_EQ(core::modeOf(f), core::Mode::KnownValues);
}

// Each mode reads its own fields; the check tick lowers the count through
// the same member it reads.
TEST(ModeTest, InputFieldsOfEachMode) {
    using F = core::CalculatorFields;
    // The LED type mode has no typed LED voltage or current, so those pointers are null; None
    // reads no member.
    const struct {
        core::Mode mode;
        core::InputFields in;
    } rows[] = {
        {core::Mode::KnownValues, {&F::Gerilim, &F::LEDs, &F::LEDU, &F::LEDI}},
        {core::Mode::LedType, {&F::gerilim2, &F::Ledss, nullptr, nullptr}},
        {core::Mode::None, {nullptr, nullptr, nullptr, nullptr}},
    };
    for (const auto& r : rows) {
        const core::InputFields in = core::inputFieldsOf(r.mode);
        EXPECT_EQ(in.supply, r.in.supply);
        EXPECT_EQ(in.count, r.in.count);
        EXPECT_EQ(in.ledVoltage, r.in.ledVoltage);
        EXPECT_EQ(in.milliamperes, r.in.milliamperes);
    }
}

// Typed inputs land in the mode's own fields only, with its radio box.
TEST(ModeTest, FieldsWithTheInputsOfAMode) {
    // The order is mA, LED voltage, LED type, count and supply, as the joined texts below show:
    // 20|2|3|12 for known values.
    const core::TypedInputs typed{"20", "2", "Standart Mavi 5mm", "3", "12"};
    const core::CalculatorFields known = core::fieldsWith(core::Mode::KnownValues, typed);
    EXPECT_TRUE(known.bsSkinCheckRadioBox1);
    EXPECT_FALSE(known.bsSkinCheckRadioBox2);
    EXPECT_EQ(known.LEDI + "|" + known.LEDU + "|" + known.LEDs + "|" + known.Gerilim, "20|2|3|12");
    EXPECT_EQ(known.Ledss + known.gerilim2, "");
    // Compared with a default field set, the type list stays as it was rather than taking the
    // typed type.
    EXPECT_EQ(known.LEdtip, core::CalculatorFields{}.LEdtip);

    const core::CalculatorFields type = core::fieldsWith(core::Mode::LedType, typed);
    EXPECT_FALSE(type.bsSkinCheckRadioBox1);
    EXPECT_TRUE(type.bsSkinCheckRadioBox2);
    EXPECT_EQ(type.LEdtip + "|" + type.Ledss + "|" + type.gerilim2, "Standart Mavi 5mm|3|12");
    EXPECT_EQ(type.LEDI + type.LEDU + type.LEDs + type.Gerilim, "");
}

TEST(ModeTest, InputsFilledAsksForTheFieldsOfTheModeOnly) {
    EXPECT_TRUE(core::inputsFilled(knownValues("20", "2", "3", "12")));
    // A zero current, or a lone comma as the count, is not filled: a field must hold a usable
    // value, not merely some text.
    EXPECT_FALSE(core::inputsFilled(knownValues("0", "2", "3", "12")));
    EXPECT_FALSE(core::inputsFilled(knownValues("20", "2", ",", "12")));
    core::CalculatorFields f = knownValues("", "", "", "");
    f.bsSkinCheckRadioBox1 = false;
    EXPECT_FALSE(core::inputsFilled(f));  // no mode
    f.bsSkinCheckRadioBox2 = true;
    f.Ledss = "2";
    f.gerilim2 = "12";
    EXPECT_TRUE(core::inputsFilled(f));  // the known-values fields do not matter
}

// The typed LED voltage is the parsed working-precision value, which the
// calculation's product needs unrounded; the exact circuit holds the
// decimal itself.
TEST(ModeTest, LedVoltageKeepsWorkingPrecision) {
    const core::CalculatorFields f = knownValues("20", "2,1", "3", "12");
    EXPECT_EQ(core::ledVoltageOf(f), core::parseReal("2,1"));
    // Extended(2.1) widens the double nearest 2.1, which differs from the value parsed from "2,1".
    EXPECT_NE(core::ledVoltageOf(f), core::Extended(2.1));
    EXPECT_EQ(core::exact::circuitOf(f)->ledVoltage, decimal("2,1"));
    // The 20 typed as mA comes back in amperes, 0.02.
    EXPECT_EQ(core::ledCurrentOf(f), 0.02);
}

TEST(ModeTest, KnownValuesCircuitTakesTheTypedCurrentInAmperes) {
    const auto c = core::exact::circuitOf(knownValues("20", "2", "3", "12,5"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, core::Mode::KnownValues);
    EXPECT_EQ(c->supply, decimal("12,5"));
    EXPECT_EQ(c->ledVoltage, decimal("2"));
    EXPECT_EQ(c->count, 3);
    // 20 mA becomes the exact fraction 0,02 A, 1/50, with no binary rounding.
    EXPECT_EQ(c->current, decimal("0,02"));
}

TEST(ModeTest, LedTypeCircuitTakesTheTypesVoltageAndCurrent) {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox2 = true;
    // This type's table row gives 2,2 V and 25 mA; the count and supply come from Ledss and
    // gerilim2.
    f.LEdtip = "Standart Yeşil 5mm";
    f.Ledss = "2";
    f.gerilim2 = "9";
    const auto c = core::exact::circuitOf(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, core::Mode::LedType);
    EXPECT_EQ(c->ledVoltage, decimal("2,2"));
    EXPECT_EQ(c->current, decimal("0,025"));
    EXPECT_EQ(c->count, 2);
}

// No circuit for no mode, an empty current, a supply of 1,2,3 that does not parse, a count of
// 99999999999 too large to hold, or a type name not in the table.
TEST(ModeTest, NoCircuitWithoutEveryInputOfTheMode) {
    EXPECT_FALSE(core::exact::circuitOf(core::CalculatorFields{}));
    EXPECT_FALSE(core::exact::circuitOf(knownValues("", "2", "3", "12")));
    EXPECT_FALSE(core::exact::circuitOf(knownValues("20", "2", "3", "1,2,3")));
    EXPECT_FALSE(core::exact::circuitOf(knownValues("20", "2", "99999999999", "12")));
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox2 = true;
    f.LEdtip = "Bilinmeyen";
    f.Ledss = "1";
    f.gerilim2 = "5";
    EXPECT_FALSE(core::exact::circuitOf(f));
}

}  // namespace
