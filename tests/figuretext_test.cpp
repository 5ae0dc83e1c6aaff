/*
 * Tests the core's figure formatting with a decimal comma and points between thousands:
 * significantText rounds to a number of significant figures, half up from the decimal value the
 * double stands for; ohmsText picks Ω, kΩ or MΩ and shows the same count of figures; ratingText
 * writes resistor ratings, with fractions of a watt as fraction signs.
 */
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
    // The value streams into the failure message, so a failing row names itself.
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

}  // namespace
