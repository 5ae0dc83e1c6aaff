#include "core/figuretext.h"

#include <gtest/gtest.h>

namespace {

using core::TrailingZeros;

TEST(FigureTextTest, SignificantDigitsWithOrWithoutTheirZeros) {
    struct Case {
        double value;
        int digits;
        TrailingZeros zeros;
        const char* text;
    };
    const Case cases[] = {
        {20, 3, TrailingZeros::Dropped, "20"},        {20, 3, TrailingZeros::Kept, "20,0"},
        {15.238, 3, TrailingZeros::Kept, "15,2"},     {0.0412, 3, TrailingZeros::Kept, "0,0412"},
        {0.05, 3, TrailingZeros::Kept, "0,0500"},     {1000, 3, TrailingZeros::Kept, "1.000"},
        {1234.5, 3, TrailingZeros::Dropped, "1.230"}, {0.083526, 2, TrailingZeros::Dropped, "0,084"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::significantText(c.value, c.digits, c.zeros), c.text) << c.value;
}

// A percentage keeps two digits below 10 and is whole from 10 on, however
// large.
TEST(FigureTextTest, PercentSignFirstWholeFromTen) {
    const std::pair<double, const char*> cases[] = {
        {21.05, "%21"}, {5.26, "%5,3"},  {0.5, "%0,5"},      {9.96, "%10"},
        {99.6, "%100"}, {123.4, "%123"}, {1234.6, "%1.235"}, {0, "%0"},
    };
    for (const auto& [percent, text] : cases) EXPECT_EQ(core::percentText(percent), text) << percent;
}

TEST(FigureTextTest, NeededRatingOrWhereFiveWattsFallShort) {
    EXPECT_EQ(core::neededRatingText(0.125), "⅛ W");
    EXPECT_EQ(core::neededRatingText(2), "2 W");
    EXPECT_EQ(core::neededRatingText(std::nullopt), "5 W yetmez");
}

}  // namespace
