#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Extended;
using namespace std::string_literals;

// numerator / denominator rounded once to working precision: the value a
// decimal literal of the format would have, written the same in every build.
Extended ratio(unsigned long long numerator, unsigned long long denominator) {
    return Extended(numerator) / Extended(denominator);
}

TEST(IsFilled, OnlyTheFourZeroTextsAndEmptyCountAsMissing) {
    const struct {
        std::string text;
        bool filled;
    } cases[] = {
        {"", false},   {"0", false},   {"0,", false}, {",0", false}, {",", false},  {"00", true},
        {"0,0", true}, {"0,00", true}, {" 0", true},  {"5", true},   {",00", true}, {"0\0"s, true},
    };
    for (const auto& c : cases) EXPECT_EQ(core::isFilled(c.text), c.filled) << '"' << c.text << '"';
}

TEST(ParseReal, ReadsTheFieldForms) {
    const struct {
        std::string text;
        Extended value;
    } cases[] = {
        {"12", 12},
        {"12,", 12},
        {",5", 0.5},
        {",", 0},
        {"0,0", 0},
        {" 7 ", 7},
        {"+3", 3},
        {"-3", -3},
        {"1,5E3", 1500},
        {"2E", 2},
        {"2e-1", ratio(2, 10)},
        {"1E+", 1},
        {"007,50", 7.5},
        {"  ,25  ", 0.25},
        {"1E0000000000001", 10},  // leading exponent zeros never reach the stop at 500
        {"0E4999", 0},            // 4999 is read whole: it reached 500 only with its last digit
        {"1E-4999", 0},           // too small for the format: becomes zero, does not fail
        {"0,"s + std::string(10000, '0') + "1", 0},
        {std::string(10000, '0'), 0},
    };
    for (const auto& c : cases) {
        const auto parsed = core::parseReal(c.text);
        ASSERT_TRUE(parsed) << '"' << c.text << '"';
        EXPECT_EQ(*parsed, c.value) << '"' << c.text << '"';
    }
}

TEST(ParseReal, KeepsWorkingPrecision) {
    // 2,1 is 21 / 10 in extended precision, not the double nearest to 2.1.
    const auto value = core::parseReal("2,1");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, ratio(21, 10));
    EXPECT_NE(*value, static_cast<Extended>(2.1));
    // 19 significant digits and a small exponent come out correctly rounded.
    EXPECT_EQ(*core::parseReal("1234567890123456789"), Extended(1234567890123456789ULL));
    EXPECT_EQ(*core::parseReal("0,1234567890123456789"), ratio(1234567890123456789ULL, 10000000000000000000ULL));
}

TEST(ParseReal, PowersOfTenBeyondTheExactOnesAreCorrectlyRounded) {
    // 10^28 .. 10^31 need one rounding each: repeated multiplication by ten
    // gets 10^30 wrong in its last bit.
    const struct {
        const char* text;
        std::uint16_t signAndExponent;
        std::uint64_t significand;
    } cases[] = {
        {"1E27", 0x4058, 0xcecb8f27f4200f3a}, {"1E28", 0x405c, 0x813f3978f8940984},
        {"1E29", 0x405f, 0xa18f07d736b90be5}, {"1E30", 0x4062, 0xc9f2c9cd04674edf},
        {"1E31", 0x4065, 0xfc6f7c4045812296},
    };
    for (const auto& c : cases) {
        const auto parsed = core::parseReal(c.text);
        ASSERT_TRUE(parsed) << c.text;
        std::uint16_t signAndExponent = 0;
        std::uint64_t significand = 0;
        core::toX87Bits(*parsed, signAndExponent, significand);
        EXPECT_EQ(signAndExponent, c.signAndExponent) << c.text;
        EXPECT_EQ(significand, c.significand) << c.text;
    }
}

TEST(ParseReal, RejectsEverythingElse) {
    const std::string cases[] = {
        "",
        "   ",
        "-",
        "+",
        "- 5",
        "1.000",
        "1,2,3",
        "E5",
        "5 x",
        "1E5 0",
        "0E5000",  // the exponent reading stops at 500 and a digit is left over
        "1E5001",
        "1E-5001",
        "1E4999",  // beyond the extended range
        std::string(10000, '9'),
        "12\0"s,
        "\xff",
        "1\xc3\xa7",
        "٣",
    };
    for (const auto& text : cases) EXPECT_FALSE(core::parseReal(text)) << '"' << text << '"';
}

TEST(ParseInteger, ReadsThe32BitRangeOnly) {
    const struct {
        std::string text;
        std::int32_t value;
    } good[] = {
        {"007", 7},
        {" 12", 12},
        {"-0", 0},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"000000000000000000002147483647", 2147483647},
    };
    for (const auto& c : good) {
        const auto parsed = core::parseInteger(c.text);
        ASSERT_TRUE(parsed) << '"' << c.text << '"';
        EXPECT_EQ(*parsed, c.value);
    }
    const std::string bad[] = {"2147483648", "-2147483649",           "12 ", "3,", "", "+", "-", " ", "1E3", "0x10",
                               "$10",        std::string(10000, '9'), "1\0"s};
    for (const auto& text : bad) EXPECT_FALSE(core::parseInteger(text)) << '"' << text << '"';
}

TEST(GeneralNumberText, WritesFifteenSignificantDigits) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {300, "300"},
        {-1296, "-1296"},
        {0, "0"},
        {-0.0, "0"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {ratio(1, 10000), "0,0001"},
        {ratio(1, 100000), "1E-5"},
        {-ratio(1, 100000), "-1E-5"},
        {1.5, "1,5"},
        {123.25, "123,25"},
        {1.5e20, "1,5E20"},
        {ratio(2, 3), "0,666666666666667"},
        {ratio(9999999999999999, 10000000000000000), "1"},  // carry out of the first digit
        {ratio(9999999999999999, 10), "1E15"},              // the carry pushes it into the exponent form
        // Rounded half up from the 18-digit expansion ...3455, although the
        // value itself lies below the half.
        {ratio(1234567890123454997ULL, 10000000000000000000ULL), "0,123456789012346"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::generalNumberText(c.value), c.text) << static_cast<double>(c.value);
}

TEST(GroupedFixedText, WritesTenDecimalsWithThousandsPoints) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {0, "0,0000000000"},
        {ratio(3, 10), "0,3000000000"},
        {1500, "1.500,0000000000"},
        {ratio(2147483647, 1000), "2.147.483,6470000000"},
        {ratio(1, 1000000000), "0,0000000010"},
        {-ratio(3, 10), "-0,3000000000"},
        {ratio(6, 100000000000), "0,0000000001"},   // nothing kept, rounded up to the last decimal
        {-ratio(4, 100000000000), "0,0000000000"},  // rounded away: no sign
        {ratio(1, 1000000000000), "0,0000000000"},
        {ratio(123456, 1000), "123,4560000000"},
        {ratio(99999999994, 10), "9.999.999.999,0000000000"},  // ten integer digits still fit
        {ratio(99999999999, 100000000000), "1,0000000000"},
        {1e10, "1E10"},
        {1e10 - 0.5, "1E10"},
        {1.2345678901e10, "1,23456789E10"},
        {-1.5e15, "-1,5E15"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::groupedFixedText(c.value), c.text) << static_cast<double>(c.value);
}

TEST(TrimTrailingZeros, CutsOnlyAfterTheFirstComma) {
    const struct {
        std::string before, after;
    } cases[] = {
        {"0,3000000000", "0,3"},
        {"1.500,0000000000", "1.500"},
        {"0,0000000000", "0"},
        {"-0,3000000000", "-0,3"},
        {"2.147.483,6470000000", "2.147.483,647"},
        {"5,", "5"},
        {"100", "100"},
        {"1.000", "1.000"},
        {"", ""},
        {"1,20,00", "1,20,"},
        {",000", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(core::TrimTrailingZeros(c.before), c.after) << c.before;
}

}  // namespace
