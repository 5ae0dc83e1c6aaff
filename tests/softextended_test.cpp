// SoftExtended against two references: the x87 unit itself (on x86) and
// MPFR at 64 bits with the x87 format's exponent range and subnormals.
// Random operands of every class (normal, subnormal, zero, infinity, NaN,
// near either end of the range, exponents 62 to 67 apart, short
// significands for ties) go through every operation and conversion; the
// named cases below pin the hard roundings on every platform, with or
// without a reference at hand.
//
// LEDCALC_DIFF_SEED=<n> picks the random stream, LEDCALC_DIFF_SECONDS=<s>
// runs each random test for that long instead of its fixed count.
#include "core/extended.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#if LEDCALC_TEST_MPFR
#include <mpfr.h>
#endif

namespace {

using core::SoftExtended;

// The explicit integer bit of the 64-bit significand; the normal numbers, infinities and NaNs
// built below set it.
constexpr std::uint64_t kTop = 1ULL << 63;
// Bit 62 marks a NaN quiet; with it clear and some lower payload bit set the NaN is signalling.
constexpr std::uint64_t kQuiet = 1ULL << 62;

// Raw 80-bit encoding: se holds the sign in bit 15 and the biased exponent in the low 15 bits, m
// the significand with its integer bit. The defaulted == compares both fields bit for bit, so +0
// and -0, or two NaN payloads, are unequal.
struct Bits {
    std::uint16_t se;
    std::uint64_t m;
    bool operator==(const Bits&) const = default;
};

// Prints four hex digits, a colon, then sixteen, e.g. 3fff:8000000000000000 for one; 22 characters
// with the terminator fit the buffer.
std::string show(Bits b) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04x:%016" PRIx64, b.se, b.m);
    return buffer;
}

// Both directions go through the raw fields, so every comparison in these tests is of exact
// encodings, never of values.
SoftExtended soft(Bits b) { return SoftExtended::fromFields(b.se, b.m); }
Bits bitsOf(SoftExtended x) { return {x.signAndExponent(), x.significand()}; }

// An unset or empty variable gives the fallback; text strtoull cannot read gives 0, which for
// LEDCALC_DIFF_SECONDS means the fixed count.
std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Operands of every class, and second operands placed against the first
// where roundings are hard.
class Operands {
public:
    // All helpers draw from this one engine, so a seed fixes the whole operand stream, and the
    // order of calls in a test is part of what the seed reproduces.
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t next() { return random_(); }

    // A random significand: one time in four its low bits are cleared (a shift of 60 leaves four
    // bits, so sums often land exactly on ties), one in four its low bits are filled with ones to
    // force carries, otherwise unchanged. The integer bit is set in every case.
    std::uint64_t significand() {
        std::uint64_t m = random_();
        switch (random_() % 4) {
            case 0:
                // The shift is at most 63, so 1ULL << shift never overflows; a shift of 0 clears
                // nothing.
                m &= ~((1ULL << (random_() % 64)) - 1);
                break;  // short: exact and tied results
            case 1:
                m |= (1ULL << (random_() % 64)) - 1;
                break;  // long runs of ones: carries
            default:
                break;
        }
        return m | kTop;
    }

    // Picks a class from random_() % 16: cases 0 to 7 each once (zero, infinity, NaN, subnormal,
    // bottom exponents, top exponents, small integer, any finite exponent) and the remaining
    // eight, half of all draws, exponents within 100 of the bias 16383, around 1.0. Case 6 ignores
    // the drawn sign because the integer carries its own.
    Bits any() {
        const std::uint16_t sign = random_() & 1 ? 0x8000 : 0;
        switch (random_() % 16) {
            case 0:
                return {sign, 0};
            case 1:
                return {static_cast<std::uint16_t>(sign | 0x7fff), kTop};
            case 2: {
                // The payload stays below the quiet bit; a signalling NaN needs a nonzero payload,
                // since the integer bit alone with nothing else is infinity.
                std::uint64_t payload = random_() & (kQuiet - 1);
                if (random_() & 1)
                    payload |= kQuiet;
                else if (payload == 0)
                    payload = 1;  // signalling
                return {static_cast<std::uint16_t>(sign | 0x7fff), kTop | payload};
            }
            case 3: {
                // Shifting right 1 to 63 places clears the integer bit, making a subnormal with
                // exponent field 0; a result of 0 becomes 1, the smallest subnormal, so this class
                // never yields zero.
                std::uint64_t m = significand() >> (1 + random_() % 63);
                return {sign, m ? m : 1};
            }
            case 4:
                // Exponent fields 1 to 70 push products and quotients into underflow; case 5 uses
                // 32697 to 32766, near overflow.
                return {static_cast<std::uint16_t>(sign | (1 + random_() % 70)), significand()};
            case 5:
                return {static_cast<std::uint16_t>(sign | (32766 - random_() % 70)), significand()};
            case 6:
                // Integers from -1000 to 1000 give exact results and exact cancellations.
                return bitsOf(SoftExtended(static_cast<long long>(random_() % 2001) - 1000));
            case 7:
                return {static_cast<std::uint16_t>(sign | (1 + random_() % 32766)), significand()};
            default:
                return {static_cast<std::uint16_t>(sign | (16383 - 100 + random_() % 200)), significand()};
        }
    }

    // Places the second operand relative to a. For zero, subnormal, infinity or NaN, and one time
    // in four anyway, it is just any(). Otherwise the exponent differs from a's by a distance near
    // 0 or near 64, where the smaller operand's bits fall on the guard and sticky positions, or
    // one time in three by 0 to 139, and the sign of the distance is random.
    Bits against(Bits a) {
        const int e = a.se & 0x7fff;
        if (e == 0 || e == 0x7fff || random_() % 4 == 0) return any();
        static constexpr int kDistances[] = {0, 1, 2, 62, 63, 64, 65, 66, 67};
        int d = random_() % 3 == 0 ? static_cast<int>(random_() % 140) : kDistances[random_() % 9];
        if (random_() & 1) d = -d;
        int eb = e + d;
        // A distance that leaves the normal range falls back to a's exponent: e = 5 and d = -67
        // give -62, so 5 is used.
        if (eb < 1 || eb > 32766) eb = e;
        std::uint64_t m = significand();
        // a.m - 2 to a.m + 2 in unsigned arithmetic, for near-cancelling subtractions; if this
        // clears the integer bit (a.m = kTop minus 1, or ~0 plus 1 wrapping to 0), the next line
        // restores kTop.
        if (random_() % 4 == 0) m = a.m + (random_() % 5) - 2;  // nearly the same significand
        if ((m & kTop) == 0) m = kTop;
        const std::uint16_t sign = random_() & 1 ? 0x8000 : 0;
        return {static_cast<std::uint16_t>(sign | eb), m};
    }

private:
    std::mt19937_64 random_;
};

// The random stream for a test and how long it runs.
struct RandomRun {
    // Seed and duration are read from the environment when the run is constructed, and start is
    // taken then, so the timed span covers the whole loop.
    std::uint64_t seed = envNumber("LEDCALC_DIFF_SEED", 20261216);
    std::uint64_t seconds = envNumber("LEDCALC_DIFF_SECONDS", 0);
    std::uint64_t count;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    explicit RandomRun(std::uint64_t defaultCount) : count(defaultCount) {}

    // With no duration it runs exactly count pairs. With one, the clock is read only when done is
    // a multiple of 65536, including at done = 0, which keeps clock reads out of the inner loop.
    bool more(std::uint64_t done) const {
        if (seconds == 0) return done < count;
        if (done % 65536 != 0) return true;
        return std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds);
    }

    // Prints to stdout and records pairs and checks as properties of the running gtest test, so
    // they also appear in its XML output.
    void report(const char* what, std::uint64_t pairs, std::uint64_t checks) const {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %" PRIu64 " pairs, %" PRIu64 " checks in %.1f s, seed %" PRIu64 "\n", what, pairs, checks,
                    elapsed, seed);
        ::testing::Test::RecordProperty("pairs", std::to_string(pairs));
        ::testing::Test::RecordProperty("checks", std::to_string(checks));
    }
};

// Fails with everything needed to repeat the case; gives up after a few.
class Mismatches {
public:
    explicit Mismatches(std::uint64_t seed) : seed_(seed) {}
    bool tooMany() const { return count_ >= 10; }
    // A non-fatal failure, so the loop goes on; the seed and pair index locate the case in the
    // deterministic stream.
    void add(const char* op, std::uint64_t index, Bits a, Bits b, const std::string& got, const std::string& want) {
        ++count_;
        ADD_FAILURE() << op << " of " << show(a) << " and " << show(b) << ": got " << got << ", want " << want
                      << " (LEDCALC_DIFF_SEED=" << seed_ << ", pair " << index << ")";
    }

private:
    std::uint64_t seed_;
    int count_ = 0;
};

// The six comparisons as bits, for SoftExtended and long double alike.
template <class T>
int comparisons(T a, T b) {
    // Bit 0 is ==, 1 !=, 2 <, 3 <=, 4 >, 5 >=; an unordered pair gives only != (0b000010), an
    // equal pair 0b101001.
    return (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5;
}

// Prints the bit pattern rather than the value, so -0 and +0 and different NaN payloads show
// apart.
std::string showDouble(double d) {
    std::uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, u);
    return buffer;
}

// Used only inside the x87 and MPFR sections, which the preprocessor may leave out.
[[maybe_unused]] std::uint64_t doubleBits(double d) {
    std::uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

// --- Named hard cases: the x87 unit's results, written down ---------------

struct Case {
    char op;  // + - * / or d (to double; b unused)
    Bits a, b, result;
};

// 0x3fff is the exponent bias, so kOne is 1.0; with a 64-bit significand one ulp of 1 is 2^-63,
// hence half of it is 2^-64. kDefaultNaN is the x87 default NaN: sign set, quiet bit set, no
// payload.
constexpr Bits kOne = {0x3fff, kTop};
constexpr Bits kHalfUlpOfOne = {0x3fff - 64, kTop};  // 2^-64
constexpr Bits kMinNormal = {0x0001, kTop};          // 2^-16382
constexpr Bits kMaxFinite = {0x7ffe, ~0ULL};
constexpr Bits kInfinity = {0x7fff, kTop};
constexpr Bits kDefaultNaN = {0xffff, 0xc000000000000000ULL};

// Each row is op, a, b and the expected encoding. Row one: 1 + 2^-64 lies exactly halfway between
// 1 and 1 + 2^-63, and ties to even keep 1; row two starts from an odd significand, so the same
// tie rounds up to kTop | 2. Row four: (1 + 2^-63) - 2^-64 is the same tie, landing on kTop.
const Case kHardCases[] = {
    // Ties to even, and just past them by a sticky bit 64 places down.
    {'+', kOne, kHalfUlpOfOne, kOne},
    {'+', {0x3fff, kTop | 1}, kHalfUlpOfOne, {0x3fff, kTop | 2}},
    {'+', kOne, {0x3fff - 64, kTop | 1}, {0x3fff, kTop | 1}},
    {'-', {0x3fff, kTop | 1}, kHalfUlpOfOne, {0x3fff, kTop}},
    {'-', kOne, {0x3fff - 66, kTop | 1}, kOne},
    {'-', kOne, {0x3fff - 65, kTop | 1}, {0x3ffe, ~0ULL}},
    // Opposite signs whose exponents are exactly 65 apart.
    {'+', {0x403a, 0xe96ff2171806eb77}, {0xbff9, 0xe96f49dd8fabca98}, {0x403a, 0xe96ff2171806eb77}},
    // Carries into the exponent.
    {'+', {0x403e, ~0ULL}, kOne, {0x403f, kTop}},
    {'*', {0x3fff, ~0ULL}, {0x3fff, ~0ULL}, {0x4000, 0xfffffffffffffffe}},
    {'/', kOne, {0x3fff, ~0ULL}, {0x3ffe, kTop | 1}},
    {'/', {0x4000, 0xc000000000000000}, {0x4000, 0x8000000000000000}, {0x3fff, 0xc000000000000000}},
    {'/', kOne, {0x4000, 0xc000000000000000}, {0x3ffd, 0xaaaaaaaaaaaaaaab}},
    // Underflow to subnormal, ties at the smallest subnormal, and back.
    {'*', kMinNormal, {0x3ffe, kTop}, {0x0000, 0x4000000000000000}},
    {'/', {0x0000, 1}, {0x4000, kTop}, {0x0000, 0}},
    {'/', {0x0000, 3}, {0x4000, kTop}, {0x0000, 2}},
    {'*', {0x0000, 3}, {0x3ffe, 0xc000000000000000}, {0x0000, 2}},
    {'-', kMinNormal, {0x0000, 1}, {0x0000, 0x7fffffffffffffff}},
    {'+', {0x0000, 0x7fffffffffffffff}, {0x0000, 1}, kMinNormal},
    {'*', {0x0001, ~0ULL}, {0x3ffe, ~0ULL}, {0x0001, ~0ULL - 1}},
    {'*', {0x0001, kTop | 1}, {0x3ffe, kTop}, {0x0000, 0x4000000000000000}},
    // Overflow to infinity, and a tie at the top that rounds to it.
    {'*', kMaxFinite, {0x4000, kTop}, kInfinity},
    {'+', kMaxFinite, {0x7ffe - 64, kTop}, kInfinity},
    {'+', kMaxFinite, {0x7ffe - 65, kTop}, kMaxFinite},
    // Invalid operations give the default NaN; NaN operands come back quiet.
    {'-', kInfinity, kInfinity, kDefaultNaN},
    {'*', {0x0000, 0}, kInfinity, kDefaultNaN},
    {'/', {0x8000, 0}, {0x0000, 0}, kDefaultNaN},
    {'+', {0x7fff, kTop | 5}, kOne, {0x7fff, kTop | kQuiet | 5}},
    {'*', kOne, {0xffff, kTop | kQuiet | 7}, {0xffff, kTop | kQuiet | 7}},
    {'*', {0xffff, kTop | kQuiet | 1}, {0x7fff, kTop | 0x3000000000000000}, {0xffff, kTop | kQuiet | 1}},
    {'/', {0x7fff, kTop | 9}, {0xffff, kTop | 0x3000000000000000}, {0xffff, kTop | 0x7000000000000000}},
    {'+', {0x7fff, kTop | kQuiet | 3}, {0xffff, kTop | kQuiet | 3}, {0x7fff, kTop | kQuiet | 3}},
    {'-', {0x7fff, kTop | 3}, {0xffff, kTop | kQuiet | 3}, {0xffff, kTop | kQuiet | 3}},
    // x + (-x) is +0; -0 + -0 is -0.
    {'+', {0xbfff, kTop}, kOne, {0x0000, 0}},
    {'+', {0x8000, 0}, {0x8000, 0}, {0x8000, 0}},
};

// An extended value and the bit pattern of the double it must convert to.
struct DoubleCase {
    Bits a;
    std::uint64_t result;
};

// A double keeps 53 of the 64 significand bits, dropping 11; a low part of 0x400 is half of 0x800,
// the double's ulp, so it is a tie. Exponent field 0x3bcd is 16383 - 1074, giving 2^-1074.
const DoubleCase kToDoubleCases[] = {
    {{0x3fff, kTop | 0x400}, 0x3ff0000000000000},         // tie, even stays
    {{0x3fff, kTop | 0xc00}, 0x3ff0000000000002},         // tie, odd goes up
    {{0x3fff, kTop | 0x401}, 0x3ff0000000000001},         // past the tie
    {{0x43fe, 0xfffffffffffffbff}, 0x7fefffffffffffff},   // just below the tie above the largest double
    {{0x43fe, ~0ULL << 11 | 0x400}, 0x7ff0000000000000},  // the tie at the top goes to infinity
    {{0x3bcd, kTop}, 0x0000000000000001},                 // 2^-1074, the smallest subnormal double
    {{0x3bcc, kTop}, 0x0000000000000000},                 // half of it ties to zero
    {{0x3bcc, kTop | 1}, 0x0000000000000001},
    {{0x3bcd, 0xc000000000000000}, 0x0000000000000002},  // 1.5 × 2^-1074 ties to 2
    {{0x7fff, kTop | 1}, 0x7ff8000000000000},            // signalling NaN comes back quiet
};

// Any op other than + - * divides; 'd' rows never reach this, as conversions use their own table.
template <class T>
T apply(char op, T a, T b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        default:
            return a / b;
    }
}

// Runs on every platform; bits are compared as hex strings so a failure prints readable encodings.
TEST(SoftExtendedHardCases, RoundLikeTheX87Unit) {
    for (const Case& c : kHardCases) {
        const Bits got = bitsOf(apply(c.op, soft(c.a), soft(c.b)));
        EXPECT_EQ(show(got), show(c.result)) << show(c.a) << ' ' << c.op << ' ' << show(c.b);
    }
    for (const DoubleCase& c : kToDoubleCases)
        EXPECT_EQ(showDouble(static_cast<double>(soft(c.a))), showDouble(std::bit_cast<double>(c.result))) << show(c.a);
}

// INT64_MIN is -2^63, exponent field 0x403e = 16383 + 63 with the sign set; UINT64_MAX fits the
// 64-bit significand exactly. The smallest subnormal double is a normal extended number. A
// signalling double NaN comes back quiet with its payload moved up 11 places, 1 becoming 0x800.
TEST(SoftExtendedHardCases, ConversionsAndComparisons) {
    EXPECT_EQ(show(bitsOf(SoftExtended(-9223372036854775807LL - 1))), show({0xc03e, kTop}));
    EXPECT_EQ(show(bitsOf(SoftExtended(18446744073709551615ULL))), show({0x403e, ~0ULL}));
    EXPECT_EQ(show(bitsOf(SoftExtended(0))), show({0x0000, 0}));
    EXPECT_EQ(show(bitsOf(SoftExtended(-0.0))), show({0x8000, 0}));
    EXPECT_EQ(show(bitsOf(SoftExtended(std::bit_cast<double>(1ULL)))), show({0x3bcd, kTop}));
    EXPECT_EQ(show(bitsOf(SoftExtended(std::bit_cast<double>(0x7ff0000000000001ULL)))),
              show({0x7fff, 0xc000000000000800}));
    const SoftExtended nan = soft(kDefaultNaN), one = soft(kOne);
    EXPECT_EQ(comparisons(nan, one), 0b000010);
    EXPECT_EQ(comparisons(nan, nan), 0b000010);
    // +0 and -0 compare equal.
    EXPECT_EQ(comparisons(SoftExtended(0), SoftExtended(-0.0)), 0b101001);
    EXPECT_EQ(comparisons(soft({0x0000, 1}), SoftExtended(0)), 0b110010);
    EXPECT_EQ(comparisons(soft({0x8000, 1}), soft({0x0000, 1})), 0b001110);
    // Exponent field 0 with the integer bit set has the value of the smallest normal number.
    EXPECT_EQ(comparisons(soft({0x0000, kTop}), soft(kMinNormal)), 0b101001);  // the same value twice
    // A nonzero exponent with the integer bit clear is classed as NaN.
    EXPECT_TRUE(soft({0x3fff, 0}).isNaN());  // no integer bit: the x87 unit refuses it
    EXPECT_FALSE(soft(kInfinity).isFinite());
    EXPECT_TRUE(soft({0x0000, 1}).isFinite());
}

// Every bit pattern, NaN payloads and the encodings the x87 unit refuses
// included, comes back as it went in.
TEST(X87Bits, RoundTripOfEveryPattern) {
    // Fixed seed 5. Odd rounds use a full random significand, even rounds shift it right to get
    // leading zeros, so encodings without the integer bit are covered; every 16-bit sign and
    // exponent field is possible.
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i) {
        const auto se = static_cast<std::uint16_t>(random());
        const std::uint64_t m = i % 2 ? random() : random() >> (random() % 64);
        std::uint16_t seBack = 0;
        std::uint64_t mBack = 0;
        core::toX87Bits(core::fromX87Bits(se, m), seBack, mBack);
        ASSERT_EQ(show({seBack, mBack}), show({se, m}));
    }
}

// --- Against the x87 unit ---------------------------------------------------

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

long double x87(Bits b) {
    // Little-endian x86 layout: the significand in the first 8 bytes, sign and exponent in the
    // next 2. Any padding beyond those 10 bytes stays zero from the initialisation.
    long double v = 0;
    std::memcpy(&v, &b.m, sizeof b.m);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &b.se, sizeof b.se);
    return v;
}

// Reads only the 10 meaningful bytes, so padding never affects the comparison.
Bits bitsOf(long double v) {
    Bits b{};
    std::memcpy(&b.m, &v, sizeof b.m);
    std::memcpy(&b.se, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof b.se);
    return b;
}

// Shows that the written-down hard-case results are what the hardware itself produces.
TEST(SoftExtendedVsX87, TheHardCasesAreTheUnitsOwn) {
    for (const Case& c : kHardCases)
        EXPECT_EQ(show(bitsOf(apply(c.op, x87(c.a), x87(c.b)))), show(c.result))
            << show(c.a) << ' ' << c.op << ' ' << show(c.b);
    for (const DoubleCase& c : kToDoubleCases)
        EXPECT_EQ(doubleBits(static_cast<double>(x87(c.a))), c.result) << show(c.a);
}

// Per pair: four operations, the comparisons, to double, negation, from double and from integer,
// ten checks. Half the time b is placed against a; the parity draw happens before either helper.
TEST(SoftExtendedVsX87, RandomOperandsOfEveryClass) {
    const RandomRun run(3000000);
    Operands operands(run.seed);
    Mismatches mismatches(run.seed);
    std::uint64_t pairs = 0, checks = 0;
    for (; run.more(pairs) && !mismatches.tooMany(); ++pairs) {
        const Bits a = operands.any();
        const Bits b = operands.next() & 1 ? operands.against(a) : operands.any();
        const SoftExtended sa = soft(a), sb = soft(b);
        const long double xa = x87(a), xb = x87(b);
        for (char op : {'+', '-', '*', '/'}) {
            const Bits got = bitsOf(apply(op, sa, sb)), want = bitsOf(apply(op, xa, xb));
            if (!(got == want)) mismatches.add(std::string(1, op).c_str(), pairs, a, b, show(got), show(want));
        }
        if (comparisons(sa, sb) != comparisons(xa, xb))
            mismatches.add("comparison", pairs, a, b, std::to_string(comparisons(sa, sb)),
                           std::to_string(comparisons(xa, xb)));
        if (doubleBits(static_cast<double>(sa)) != doubleBits(static_cast<double>(xa)))
            mismatches.add("to double", pairs, a, a, showDouble(static_cast<double>(sa)),
                           showDouble(static_cast<double>(xa)));
        if (!(bitsOf(-sa) == bitsOf(-xa)))
            mismatches.add("negation", pairs, a, a, show(bitsOf(-sa)), show(bitsOf(-xa)));
        // Any 64-bit pattern as a double, so subnormals, infinities and NaNs of the double format
        // all occur.
        const std::uint64_t raw = operands.next();
        const double d = std::bit_cast<double>(raw);
        if (!(bitsOf(SoftExtended(d)) == bitsOf(static_cast<long double>(d))))
            mismatches.add("from double", pairs, a, b, show(bitsOf(SoftExtended(d))),
                           show(bitsOf(static_cast<long double>(d))));
        // Shifting right by raw % 64 spreads magnitudes; with a shift of 0 and the top bit set the
        // value is negative.
        const auto i = static_cast<long long>(raw >> (raw % 64));
        if (!(bitsOf(SoftExtended(i)) == bitsOf(static_cast<long double>(i))))
            mismatches.add("from integer", pairs, a, b, show(bitsOf(SoftExtended(i))),
                           show(bitsOf(static_cast<long double>(i))));
        checks += 10;
    }
    run.report("against the x87 unit", pairs, checks);
}

#endif

// --- Against MPFR -----------------------------------------------------------

#if LEDCALC_TEST_MPFR

// MPFR at the format's precision, with its exponent range and subnormals:
// x = 0.1b... × 2^e with e from -16444 (2^-16445, the smallest subnormal)
// to 16384.
class Mpfr {
public:
    // The exponent range is global MPFR state, so it is saved here and restored by the destructor.
    // MPFR writes x as 0.1b... × 2^e: the smallest subnormal 2^-16445 has e = -16444, and every
    // finite value lies below 2^16384. All four variables carry 64 bits.
    Mpfr() {
        savedMin_ = mpfr_get_emin();
        savedMax_ = mpfr_get_emax();
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
        for (mpfr_t* x : {&a_, &b_, &r_, &scaled_}) mpfr_init2(*x, 64);
    }
    ~Mpfr() {
        for (mpfr_t* x : {&a_, &b_, &r_, &scaled_}) mpfr_clear(*x);
        mpfr_set_emin(savedMin_);
        mpfr_set_emax(savedMax_);
    }

    void load(Bits a, Bits b) {
        set(a_, a);
        set(b_, b);
    }

    // The result as format bits; NaN only as its class.
    Bits operate(char op) {
        // The ternary value t lets mpfr_subnormalize round again to the fewer bits a subnormal
        // holds without rounding twice.
        int t = 0;
        switch (op) {
            case '+':
                t = mpfr_add(r_, a_, b_, MPFR_RNDN);
                break;
            case '-':
                t = mpfr_sub(r_, a_, b_, MPFR_RNDN);
                break;
            case '*':
                t = mpfr_mul(r_, a_, b_, MPFR_RNDN);
                break;
            default:
                t = mpfr_div(r_, a_, b_, MPFR_RNDN);
                break;
        }
        mpfr_subnormalize(r_, t, MPFR_RNDN);
        return get(r_);
    }

    // Same bit layout as the comparisons template above.
    int comparisons() {
        return mpfr_equal_p(a_, b_) | (!mpfr_equal_p(a_, b_)) << 1 | mpfr_less_p(a_, b_) << 2 |
               mpfr_lessequal_p(a_, b_) << 3 | mpfr_greater_p(a_, b_) << 4 | mpfr_greaterequal_p(a_, b_) << 5;
    }

    double toDouble() { return mpfr_get_d(a_, MPFR_RNDN); }

    Bits fromDouble(double d) {
        mpfr_set_d(r_, d, MPFR_RNDN);
        return get(r_);
    }

    Bits fromInteger(long long i) {
        mpfr_set_sj(r_, i, MPFR_RNDN);
        return get(r_);
    }

private:
    // Classes the operand with SoftExtended's own isNaN, so encodings it treats as NaN load as NaN
    // here too. A finite value is m × 2^(e - 16383 - 63), with exponent field 0 read as 1: kOne
    // gives 2^63 × 2^-63 = 1, and field 0 with kTop gives 2^-16382, the smallest normal. 64 bits
    // fit exactly.
    static void set(mpfr_t x, Bits b) {
        const SoftExtended s = soft(b);
        const bool negative = (b.se & 0x8000) != 0;
        const int e = b.se & 0x7fff;
        if (s.isNaN()) {
            mpfr_set_nan(x);
        } else if (!s.isFinite()) {
            mpfr_set_inf(x, negative ? -1 : 1);
        } else if (b.m == 0) {
            mpfr_set_zero(x, negative ? -1 : 1);
        } else {
            mpfr_set_uj_2exp(x, b.m, (e == 0 ? 1 : e) - 16383 - 63, MPFR_RNDN);
            if (negative) mpfr_neg(x, x, MPFR_RNDN);
        }
    }

    // NaN always maps to the default NaN, since MPFR keeps no payload. Scaling |x| by 2^(64 - e)
    // gives the significand as an integer in [2^63, 2^64). As x = 1.b... × 2^(e-1), the biased
    // exponent is e + 16382, at most 32766 under emax. Below 1 the value is subnormal: e = -16382
    // gives 0, and shifting m right one place keeps m × 2^-16446.
    Bits get(mpfr_t x) {
        const std::uint16_t sign = mpfr_signbit(x) ? 0x8000 : 0;
        if (mpfr_nan_p(x)) return {0xffff, 0xc000000000000000ULL};
        if (mpfr_inf_p(x)) return {static_cast<std::uint16_t>(sign | 0x7fff), kTop};
        if (mpfr_zero_p(x)) return {sign, 0};
        const long e = mpfr_get_exp(x);  // x = 0.1b... × 2^e
        mpfr_abs(scaled_, x, MPFR_RNDN);
        mpfr_mul_2si(scaled_, scaled_, 64 - e, MPFR_RNDN);
        std::uint64_t m = mpfr_get_uj(scaled_, MPFR_RNDN);
        long biased = e + 16382;
        if (biased <= 0) {
            m >>= 1 - biased;
            biased = 0;
        }
        return {static_cast<std::uint16_t>(sign | biased), m};
    }

    // r_ receives results; scaled_ is scratch used only by get().
    mpfr_t a_, b_, r_, scaled_;
    mpfr_exp_t savedMin_, savedMax_;
};

// SoftExtended's classification decides what counts as NaN on both sides.
bool isNaN(Bits b) { return soft(b).isNaN(); }

// A NaN matches any NaN: MPFR has no payloads.
bool sameValue(Bits got, Bits want) { return isNaN(want) ? isNaN(got) : got == want; }

// Checks the written-down results against MPFR; NaN results are matched only as NaN.
TEST(SoftExtendedVsMpfr, TheHardCases) {
    Mpfr mpfr;
    for (const Case& c : kHardCases) {
        mpfr.load(c.a, c.b);
        const Bits want = mpfr.operate(c.op);
        EXPECT_TRUE(sameValue(c.result, want)) << show(c.a) << ' ' << c.op << ' ' << show(c.b) << " -> " << show(want);
    }
}

// This test's stream uses seed + 1, while reports print run.seed; rerunning with that seed adds
// the 1 again. Negation is not checked here, so each pair makes nine checks.
TEST(SoftExtendedVsMpfr, RandomOperandsOfEveryClass) {
    const RandomRun run(2000000);
    Operands operands(run.seed + 1);
    Mismatches mismatches(run.seed);
    Mpfr mpfr;
    std::uint64_t pairs = 0, checks = 0;
    for (; run.more(pairs) && !mismatches.tooMany(); ++pairs) {
        const Bits a = operands.any();
        const Bits b = operands.next() & 1 ? operands.against(a) : operands.any();
        const SoftExtended sa = soft(a), sb = soft(b);
        mpfr.load(a, b);
        for (char op : {'+', '-', '*', '/'}) {
            const Bits got = bitsOf(apply(op, sa, sb)), want = mpfr.operate(op);
            if (!sameValue(got, want)) mismatches.add(std::string(1, op).c_str(), pairs, a, b, show(got), show(want));
        }
        if (comparisons(sa, sb) != mpfr.comparisons())
            mismatches.add("comparison", pairs, a, b, std::to_string(comparisons(sa, sb)),
                           std::to_string(mpfr.comparisons()));
        // want != want is true only for NaN: then any NaN from SoftExtended passes, otherwise the
        // double bit patterns must match.
        const double got = static_cast<double>(sa), want = mpfr.toDouble();
        if (want != want ? got == got : doubleBits(got) != doubleBits(want))
            mismatches.add("to double", pairs, a, a, showDouble(got), showDouble(want));
        const std::uint64_t raw = operands.next();
        const double d = std::bit_cast<double>(raw);
        if (!sameValue(bitsOf(SoftExtended(d)), mpfr.fromDouble(d)))
            mismatches.add("from double", pairs, a, b, show(bitsOf(SoftExtended(d))), show(mpfr.fromDouble(d)));
        const auto i = static_cast<long long>(raw >> (raw % 64));
        if (!(bitsOf(SoftExtended(i)) == mpfr.fromInteger(i)))
            mismatches.add("from integer", pairs, a, b, show(bitsOf(SoftExtended(i))), show(mpfr.fromInteger(i)));
        checks += 9;
    }
    run.report("against MPFR", pairs, checks);
}

#endif

}  // namespace
