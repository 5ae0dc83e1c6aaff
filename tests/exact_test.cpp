#include "core/exact.h"
#include "core/exactfigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using core::exact::Rational;

Rational fraction(long long numerator, long long denominator) { return Rational(numerator, denominator); }

// Texts as the fields hold them read as the fractions they stand for; a
// leading zero is a decimal digit, never the mark of an octal number. As
// parse real, a lone comma reads as 0.
TEST(Exact, ParseReadsTheDecimalTheTextStandsFor) {
    const struct {
        const char* text;
        std::optional<Rational> value;
    } rows[] = {
        {"12,5", fraction(25, 2)}, {"0,125", fraction(1, 8)}, {"007", Rational(7)},      {",05", fraction(1, 20)},
        {"12,", Rational(12)},     {" 3 ", Rational(3)},      {"-2,5", fraction(-5, 2)}, {"1E3", Rational(1000)},
        {"25e-1", fraction(5, 2)}, {"0", Rational(0)},        {"", std::nullopt},        {",", Rational(0)},
        {"1,2,3", std::nullopt},   {"1x", std::nullopt},      {"1E5000", std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(core::exact::parse(r.text), r.value) << r.text;
}

TEST(Exact, DoublesStandForTheirShortestDecimal) {
    EXPECT_EQ(core::exact::decimalOf(1.7), fraction(17, 10));
    EXPECT_EQ(core::exact::decimalOf(0.03), fraction(3, 100));
    EXPECT_EQ(core::exact::decimalOf(1e-5), fraction(1, 100000));
    EXPECT_EQ(core::exact::decimalOf(0.125), fraction(1, 8));
}

// The nearest double, ties to even, as the double of the decimal text.
TEST(Exact, ToDoubleRoundsToNearest) {
    // The C library's reading of the same text with a point.
    const auto libraryDouble = [](std::string text) {
        for (char& c : text)
            if (c == ',') c = '.';
        return std::strtod(text.c_str(), nullptr);
    };
    for (const char* text : {"0,1", "1,7", "0,03", "123456789,123456789", "2,5e-300", "1e300", "9007199254740993",
                             "2,5e-324", "2e-324", "3e-324", "7,5e-324", "2,2250738585072011e-308"})
        EXPECT_EQ(core::exact::toDouble(*core::exact::parse(text)), libraryDouble(text)) << text;
    EXPECT_EQ(core::exact::toDouble(fraction(1, 3)), 1.0 / 3);
    EXPECT_EQ(core::exact::toDouble(fraction(-2, 3)), -2.0 / 3);
    EXPECT_EQ(core::exact::toDouble(Rational(0)), 0);
    EXPECT_EQ(core::exact::toDouble(*core::exact::parse("1e400")), std::numeric_limits<double>::infinity());
    // Below the smallest subnormal: more than half of it rounds up to it,
    // exactly half goes to the even zero, one and a half to two of it.
    const Rational tiny = Rational(core::exact::Integer(1), core::exact::Integer(1) << 1074);
    const double smallest = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(core::exact::toDouble(tiny * fraction(3, 4)), smallest);
    EXPECT_EQ(core::exact::toDouble(tiny * fraction(-3, 4)), -smallest);
    EXPECT_EQ(core::exact::toDouble(tiny / 2), 0);
    EXPECT_EQ(core::exact::toDouble(tiny * fraction(3, 2)), 2 * smallest);
    EXPECT_EQ(core::exact::toDouble(tiny / 3), 0);
}

// Half up at the last shown digit, from the exact value, with the carry
// into a new first digit.
TEST(Exact, SignificantTextRoundsHalfUp) {
    const struct {
        Rational value;
        int digits;
        const char* text;
    } rows[] = {
        {fraction(9125, 1000), 3, "9,13"},
        {fraction(625, 10000), 2, "0,063"},
        {fraction(6675, 100), 3, "66,8"},
        {fraction(7325, 10), 3, "733"},
        {fraction(175, 1000), 2, "0,18"},
        {fraction(9996, 1000), 3, "10"},
        {fraction(200, 11), 3, "18,2"},
        {Rational(1000), 3, "1.000"},
        {fraction(1, 100000), 3, "0,00001"},
        {fraction(1, 3), 3, "0,333"},
        {Rational(0), 3, "0"},
    };
    for (const auto& r : rows) EXPECT_EQ(core::exact::significantText(r.value, r.digits), r.text) << r.text;
    EXPECT_EQ(core::exact::significantText(Rational(20), 3, core::TrailingZeros::Kept), "20,0");
    EXPECT_EQ(core::exact::percentText(Rational(123)), "%123");
    EXPECT_EQ(core::exact::percentText(fraction(21, 2)), "%11");
    EXPECT_EQ(core::exact::percentText(fraction(1, 2)), "%0,5");
}

}  // namespace
