#include "core/figuretext.h"

#include <gtest/gtest.h>

namespace {

TEST(FigureText, SignificantDigitsRoundHalfUpFromTheDecimalValue) {
    const struct {
        double value;
        int digits;
        const char* text;
    } rows[] = {
        {18.181818, 3, "18,2"},
        {0.175, 2, "0,18"},  // held just below 0,175 as a double: still a tie
        {9 * (7.0 / 360), 2, "0,18"},
        {0.1749, 2, "0,17"},
        {0.125, 2, "0,13"},
        {9.96, 2, "10"},  // a carry into a new digit
        {999.6, 3, "1.000"},
        {0.00001, 2, "0,00001"},
        {1000, 3, "1.000"},
        {1234567, 3, "1.230.000"},
        {0, 2, "0"},
        {12.1, 3, "12,1"},
    };
    for (const auto& r : rows) EXPECT_EQ(core::significantText(r.value, r.digits), r.text) << r.value;
}

TEST(FigureText, OhmsAndRatings) {
    EXPECT_EQ(core::ohmsText(330, 2), "330 Ω");
    EXPECT_EQ(core::ohmsText(4700, 2), "4,7 kΩ");
    EXPECT_EQ(core::ohmsText(12100, 3), "12,1 kΩ");
    EXPECT_EQ(core::ohmsText(1.21, 3), "1,21 Ω");
    EXPECT_EQ(core::ohmsText(10e6, 2), "10 MΩ");
    EXPECT_EQ(core::ohmsText(9.88e6, 3), "9,88 MΩ");
    EXPECT_EQ(core::ratingText(0.125), "⅛ W");
    EXPECT_EQ(core::ratingText(0.25), "¼ W");
    EXPECT_EQ(core::ratingText(0.5), "½ W");
    EXPECT_EQ(core::ratingText(2), "2 W");
}

// Beside other figures in a column a figure keeps its zeros: 20,0 mA
// between 15,2 and 25,3 mA.
TEST(FigureText, KeptZerosFillTheDigits) {
    const struct {
        double value;
        int digits;
        const char* text;
    } rows[] = {
        {20, 3, "20,0"},     {15.238, 3, "15,2"}, {0.0412, 3, "0,0412"},
        {0.05, 3, "0,0500"}, {1000, 3, "1.000"},  {9.996, 3, "10,0"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(core::significantText(r.value, r.digits, core::TrailingZeros::Kept), r.text) << r.value;
}

// A percentage keeps two digits below 10 and is whole from 10 on, however
// large.
TEST(FigureText, PercentSignFirstWholeFromTen) {
    const std::pair<double, const char*> rows[] = {
        {21.05, "%21"}, {5.26, "%5,3"},  {0.5, "%0,5"},      {9.96, "%10"},
        {99.6, "%100"}, {123.4, "%123"}, {1234.6, "%1.235"}, {0, "%0"},
    };
    for (const auto& [percent, text] : rows) EXPECT_EQ(core::percentText(percent), text) << percent;
}

TEST(FigureText, NeededRatingOrWhereFiveWattsFallShort) {
    EXPECT_EQ(core::neededRatingText(0.125), "⅛ W");
    EXPECT_EQ(core::neededRatingText(2), "2 W");
    EXPECT_EQ(core::neededRatingText(std::nullopt), "5 W yetmez");
}

}  // namespace
