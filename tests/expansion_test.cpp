// The 18-digit decimal expansion is worked out from the value's bits for
// the range the results live in, and by the C library elsewhere. Both must
// give the same digits: this compares the two on random values, exact
// decimal ties and the kilo-, mega- and gigaohm values of the ticks.
//
// The expansion is internal to the number-text code, so this test builds
// that file itself instead of linking the core library.
#include "core/numbertext.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

using core::Extended;

// The digits and exponent the C library gives, in the same form.
std::string libraryExpansion(Extended magnitude) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 17);
    return digits + " E" + std::to_string(std::atoi(buffer + 20) + 1);
}

std::string exactExpansion(Extended magnitude, bool& handled) {
    core::DecimalDigits d;
    handled = core::expandExactly(magnitude, d);
    return std::string(d.digit.data(), d.digit.size()) + " E" + std::to_string(d.exponent);
}

void expectSameExpansion(Extended magnitude) {
    bool handled = false;
    const std::string exact = exactExpansion(magnitude, handled);
    if (handled) {
        EXPECT_EQ(exact, libraryExpansion(magnitude)) << static_cast<double>(magnitude);
    }
}

TEST(Expansion, AgreesWithTheLibraryOnRandomValues) {
    std::mt19937_64 random(20261215);
    int handled = 0;
    for (int i = 0; i < 300000; ++i) {
        std::uint64_t significand = random() | (1ULL << 63);
        if (i % 3 == 0) significand &= ~((1ULL << (random() % 64)) - 1);  // short binary values: exact decimals, ties
        const Extended value = std::ldexp(static_cast<Extended>(significand), static_cast<int>(random() % 200) - 130);
        bool exact = false;
        const std::string digits = exactExpansion(value, exact);
        if (!exact) continue;
        ++handled;
        ASSERT_EQ(digits, libraryExpansion(value)) << static_cast<double>(value);
    }
    EXPECT_GT(handled, 250000);  // the sample really exercises the exact path
}

TEST(Expansion, TiesRoundToEvenAndCarry) {
    for (Extended value : {1000000000000000005.0L, 1000000000000000015.0L, 999999999999999999.5L,
                           99999999999999999999.0L, 123456789012345678901234.0L, 0.5L, 0.3L, 300.0L,
                           0.0003L, 2147483.647L, 1e18L, 1e19L, 0x1p-57L, 0x1p60L})
        expectSameExpansion(value);
}

TEST(Expansion, AgreesOnTheResultUnits) {
    for (long long ohms = -2147483648LL; ohms < 2147483648LL; ohms += 104729) {
        const double kilo = static_cast<double>(static_cast<Extended>(ohms) / 1000);
        const double mega = static_cast<double>(static_cast<Extended>(kilo) / 1000);
        const double giga = static_cast<double>(static_cast<Extended>(mega) / 1000);
        for (double unit : {kilo, mega, giga})
            if (unit != 0) expectSameExpansion(std::fabs(static_cast<Extended>(unit)));
    }
}

}  // namespace
