#include "core/mode.h"
#include "tests/fields.h"

#include <gtest/gtest.h>

namespace {

using testfields::knownValues;

TEST(ModeTest, BoxOneWinsAndNeitherIsNone) {
    core::CalculatorFields f;
    EXPECT_EQ(core::modeOf(f), core::Mode::None);
    f.bsSkinCheckRadioBox2 = true;
    EXPECT_EQ(core::modeOf(f), core::Mode::LedType);
    f.bsSkinCheckRadioBox1 = true;
    EXPECT_EQ(core::modeOf(f), core::Mode::KnownValues);
}

TEST(ModeTest, KnownValuesCircuitTakesTheTypedCurrentInAmperes) {
    const auto c = core::circuitOf(knownValues("20", "2", "3", "12,5"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, core::Mode::KnownValues);
    EXPECT_EQ(c->supply, 12.5);
    EXPECT_EQ(c->ledVoltage, 2.0);
    EXPECT_EQ(c->count, 3);
    EXPECT_EQ(c->current, 0.02);
}

TEST(ModeTest, LedTypeCircuitTakesTheTypesVoltageAndCurrent) {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox2 = true;
    f.LEdtip = "Standart Yeşil 5mm";
    f.Ledss = "2";
    f.gerilim2 = "9";
    const auto c = core::circuitOf(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mode, core::Mode::LedType);
    EXPECT_EQ(c->ledVoltage, 2.2);
    EXPECT_EQ(c->current, 0.025);
    EXPECT_EQ(c->count, 2);
}

TEST(ModeTest, NoCircuitWithoutEveryInputOfTheMode) {
    EXPECT_FALSE(core::circuitOf(core::CalculatorFields{}));
    EXPECT_FALSE(core::circuitOf(knownValues("", "2", "3", "12")));
    EXPECT_FALSE(core::circuitOf(knownValues("20", "2", "3", "1,2,3")));
    EXPECT_FALSE(core::circuitOf(knownValues("20", "2", "99999999999", "12")));
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox2 = true;
    f.LEdtip = "Bilinmeyen";
    f.Ledss = "1";
    f.gerilim2 = "5";
    EXPECT_FALSE(core::circuitOf(f));
}

}  // namespace
