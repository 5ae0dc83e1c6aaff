// The 18-digit decimal expansion is worked out from the value's bits for
// the range the results live in, by plain big-number arithmetic for the
// whole range of the format, and by the C library elsewhere on x87
// builds. All must give the same digits as the C library on a long double
// that holds the value exactly: this compares them on random values, exact
// decimal ties and the kilo-, mega- and gigaohm values of the ticks, and
// checks that the values of the results take the exact path where there is
// one.
#include "core/decimal_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

using core::Extended;
using core::internal::DecimalDigits;
using core::internal::ExpansionPath;

// The reference needs a long double of at least the x87 format's precision
// and range: the x87 format itself, or the 128-bit format of aarch64.
constexpr bool kLibraryReference =
    std::numeric_limits<long double>::digits >= 64 && std::numeric_limits<long double>::max_exponent >= 16384;

// Where there are 128-bit integers, the results' values must take the exact
// path: it is the one the ticks run on, and a path that refused them would
// go unnoticed in the digits.
constexpr bool kExactPath = LEDCALC_HAS_INT128;

// significand × 2^binaryExponent of a positive finite value.
struct Parts {
    std::uint64_t significand;
    int binaryExponent;
};

Parts partsOf(Extended value) {
    const core::internal::ExtendedFields f = core::internal::fieldsOf(value);
    return {f.significand, f.exponent()};
}

long double hostValue(Extended value) {
    const Parts p = partsOf(value);
    return std::ldexp(static_cast<long double>(p.significand), p.binaryExponent);
}

// The digits and exponent the C library gives, in the same form.
std::string libraryExpansion(Extended magnitude) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", hostValue(magnitude));
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 17);
    return digits + " E" + std::to_string(std::atoi(buffer + 20) + 1);
}

std::string text(const DecimalDigits& d) {
    return std::string(d.digit.data(), d.digit.size()) + " E" + std::to_string(d.exponent);
}

std::string bigExpansion(Extended magnitude) {
    const Parts p = partsOf(magnitude);
    return text(core::internal::expandBigNumber(p.significand, p.binaryExponent));
}

Extended fromParts(std::uint64_t significand, int exponent) {  // significand × 2^exponent, normal
    return core::fromX87Bits(static_cast<std::uint16_t>(exponent + core::internal::kFieldShift), significand);
}

enum class Path { Any, Exact };

void expectSameExpansion(Extended magnitude, Path path = Path::Any) {
    const DecimalDigits d = core::internal::expand(magnitude);
    if (kExactPath && path == Path::Exact) {
        EXPECT_EQ(d.path, ExpansionPath::Exact) << "not taken by the exact path: " << static_cast<double>(magnitude);
    }
    if (!kLibraryReference) return;
    const std::string library = libraryExpansion(magnitude);
    EXPECT_EQ(text(d), library) << static_cast<double>(magnitude);
    EXPECT_EQ(bigExpansion(magnitude), library) << static_cast<double>(magnitude);
}

TEST(Expansion, AgreesWithTheLibraryOnRandomValues) {
    if (!kLibraryReference) GTEST_SKIP() << "long double cannot hold every extended value";
    std::mt19937_64 random(20261215);
    int exact = 0;
    for (int i = 0; i < 300000; ++i) {
        std::uint64_t significand = random() | (1ULL << 63);
        if (i % 3 == 0) significand &= ~((1ULL << (random() % 64)) - 1);  // short binary values: exact decimals, ties
        const Extended value = fromParts(significand, static_cast<int>(random() % 200) - 130);
        const DecimalDigits d = core::internal::expand(value);
        if (d.path == ExpansionPath::Exact) ++exact;
        ASSERT_EQ(text(d), libraryExpansion(value)) << static_cast<double>(value);
    }
    if (kExactPath) {
        EXPECT_GT(exact, 250000);  // the sample really exercises the exact path
    }
}

// The whole range, subnormals included: this is the only expansion of
// builds without the x87 format beyond the results' range.
TEST(Expansion, BigNumberRoutineAgreesWithTheLibraryOverTheWholeRange) {
    if (!kLibraryReference) GTEST_SKIP() << "long double cannot hold every extended value";
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 1000; ++i) {
        std::uint64_t significand = random() | (1ULL << 63);
        if (i % 3 == 0) significand &= ~((1ULL << (random() % 64)) - 1);
        const int biased = static_cast<int>(random() % 32767);  // 0: subnormal
        if (biased == 0) significand >>= random() % 64;
        if (significand == 0) continue;
        const Extended value = core::fromX87Bits(static_cast<std::uint16_t>(biased), significand);
        ASSERT_EQ(bigExpansion(value), libraryExpansion(value)) << biased << ' ' << significand;
    }
    for (const auto& [biased, significand] : {std::pair<int, std::uint64_t>{0, 1},
                                              {0, 0x7fffffffffffffff},
                                              {1, 1ULL << 63},
                                              {32766, ~0ULL},
                                              {16383 - 91, 1ULL << 63},
                                              {16383 + 152, 1ULL << 63}})
        expectSameExpansion(core::fromX87Bits(static_cast<std::uint16_t>(biased), significand));
}

TEST(Expansion, TiesRoundToEvenAndCarry) {
    const Extended cases[] = {
        Extended(1000000000000000005ULL),
        Extended(1000000000000000015ULL),
        Extended(1999999999999999999ULL) / 2,
        core::fromX87Bits(0x4041, 0xad78ebc5ac620000),  // 99999999999999999999 rounded to the format
        core::fromX87Bits(0x404b, 0xd124d8f8850364b5),  // 123456789012345678901234 rounded to the format
        0.5,
        Extended(3) / 10,
        300,
        Extended(3) / 10000,
        Extended(2147483647) / 1000,
        1e18,
        1e19,
        std::ldexp(1.0, -57),
        std::ldexp(1.0, 60),
    };
    for (Extended value : cases) expectSameExpansion(value, Path::Exact);
}

TEST(Expansion, AgreesOnTheResultUnits) {
    for (long long ohms = -2147483648LL; ohms < 2147483648LL; ohms += 104729) {
        const double kilo = static_cast<double>(static_cast<Extended>(ohms) / 1000);
        const double mega = static_cast<double>(static_cast<Extended>(kilo) / 1000);
        const double giga = static_cast<double>(static_cast<Extended>(mega) / 1000);
        for (double unit : {kilo, mega, giga})
            if (unit != 0) expectSameExpansion(static_cast<Extended>(std::fabs(unit)), Path::Exact);
    }
}

}  // namespace
