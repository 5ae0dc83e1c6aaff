// The project's own soft type for the working precision: the x87 80-bit
// extended format (core/extended_fields.h) in integers, for platforms whose
// long double is another format.
//
// Every operation is rounded once from its exact result, to nearest with
// ties to even, with the x87 unit's gradual underflow, overflow to infinity
// and default NaN, so it gives the bits the x87 unit gives.
// LEDCALC_NO_INT128 makes it do without the compiler's 128-bit integers, as
// it must with MSVC.
#pragma once

#include <bit>
#include <cstdint>

#include "core/extended_fields.h"

#if defined(__SIZEOF_INT128__) && !defined(LEDCALC_NO_INT128)
#define LEDCALC_HAS_INT128 1
#else
#define LEDCALC_HAS_INT128 0
#endif

namespace core {

namespace internal {

// An unsigned 128-bit integer as two halves; only multiplication and
// division use the compiler's 128-bit type, where there is one.
struct Wide {
    std::uint64_t high = 0, low = 0;
};

constexpr Wide shiftLeft(Wide x, int n) {  // 0 <= n < 128
    if (n == 0) return x;
    if (n >= 64) return {x.low << (n - 64), 0};
    return {(x.high << n) | (x.low >> (64 - n)), x.low << n};
}

constexpr Wide shiftRight(Wide x, int n) {  // 0 <= n < 128
    if (n == 0) return x;
    if (n >= 64) return {0, x.high >> (n - 64)};
    return {x.high >> n, (x.low >> n) | (x.high << (64 - n))};
}

// x shifted right by n places (n >= 0), the lowest bit of the result set
// when any bit shifted out was: a sticky bit that stands for the lost
// tail, enough for rounding once it lies two places below the last kept
// bit.
constexpr Wide shiftRightJam(Wide x, int n) {
    if (n == 0) return x;
    if (n >= 128) return {0, (x.high | x.low) != 0 ? 1u : 0u};
    const Wide lost = shiftLeft(x, 128 - n);
    Wide kept = shiftRight(x, n);
    if (lost.high | lost.low) kept.low |= 1;
    return kept;
}

constexpr Wide add(Wide a, Wide b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

constexpr Wide subtract(Wide a, Wide b) {  // a >= b
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

constexpr int bitLength(Wide x) { return x.high ? 128 - std::countl_zero(x.high) : 64 - std::countl_zero(x.low); }

constexpr Wide multiply(std::uint64_t a, std::uint64_t b) {
#if LEDCALC_HAS_INT128
    __extension__ typedef unsigned __int128 Uint128;
    const Uint128 p = static_cast<Uint128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
#endif
}

// (high × 2^64) / divisor for high < divisor and a divisor with its top
// bit set: the 64-bit quotient and the remainder.
constexpr std::uint64_t divide(std::uint64_t high, std::uint64_t divisor, std::uint64_t& remainder) {
#if LEDCALC_HAS_INT128
    __extension__ typedef unsigned __int128 Uint128;
    const Uint128 n = static_cast<Uint128>(high) << 64;
    remainder = static_cast<std::uint64_t>(n % divisor);
    return static_cast<std::uint64_t>(n / divisor);
#else
    // Two steps of schoolbook division in 32-bit digits; the divisor is
    // normalised already, so each estimate is at most two too large.
    constexpr std::uint64_t b = 1ULL << 32;
    const std::uint64_t v1 = divisor >> 32, v0 = divisor & 0xffffffffu;
    std::uint64_t q1 = high / v1, rhat = high - q1 * v1;
    while (q1 >= b || q1 * v0 > (rhat << 32)) {
        --q1;
        rhat += v1;
        if (rhat >= b) break;
    }
    const std::uint64_t u21 = (high << 32) - q1 * divisor;
    std::uint64_t q0 = u21 / v1;
    rhat = u21 - q0 * v1;
    while (q0 >= b || q0 * v0 > (rhat << 32)) {
        --q0;
        rhat += v1;
        if (rhat >= b) break;
    }
    remainder = (u21 << 32) - q0 * divisor;
    return (q1 << 32) + q0;
#endif
}

}  // namespace internal

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    constexpr SoftExtended(int value) : SoftExtended(static_cast<long long>(value)) {}
    constexpr SoftExtended(long value) : SoftExtended(static_cast<long long>(value)) {}
    constexpr SoftExtended(long long value)
        : SoftExtended(fromMagnitude(
              value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value))) {}
    constexpr SoftExtended(unsigned value) : SoftExtended(static_cast<unsigned long long>(value)) {}
    constexpr SoftExtended(unsigned long value) : SoftExtended(static_cast<unsigned long long>(value)) {}
    constexpr SoftExtended(unsigned long long value) : SoftExtended(fromMagnitude(false, value)) {}
    constexpr SoftExtended(double value) : SoftExtended(fromDouble(value)) {}
    // A long double is a different format on each platform; a literal of it
    // would be rounded by the compiler, not by this type.
    SoftExtended(long double) = delete;

    static constexpr SoftExtended fromFields(std::uint16_t signAndExponent, std::uint64_t significand) {
        SoftExtended x;
        x.signAndExponent_ = signAndExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    constexpr bool signBit() const { return (signAndExponent_ & internal::kSignBit) != 0; }
    // NaN covers the encodings the x87 unit refuses as operands, too (an
    // exponent without the integer bit, or the top exponent without it).
    constexpr bool isNaN() const {
        using namespace internal;
        const int e = signAndExponent_ & kExponentMask;
        if (e == kExponentMask) return significand_ != kIntegerBit;
        return e != 0 && (significand_ & kIntegerBit) == 0;
    }
    constexpr bool isFinite() const {
        using namespace internal;
        const int e = signAndExponent_ & kExponentMask;
        return e != kExponentMask && (e == 0 || (significand_ & kIntegerBit) != 0);
    }

    constexpr explicit operator double() const;

    friend constexpr SoftExtended operator-(SoftExtended x) {
        x.signAndExponent_ ^= internal::kSignBit;
        return x;
    }
    friend constexpr SoftExtended operator+(SoftExtended x) { return x; }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return sum(a, b, false); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return sum(a, b, true); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return product(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return quotient(a, b); }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == 0; }
    friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return compare(a, b) != 0; }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == -1; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) == 1; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == 1 || c == 0;
    }

private:
    // A finite non-zero value as significand × 2^exponent with the top bit
    // of the significand set.
    struct Unpacked {
        bool negative;
        int exponent;
        std::uint64_t significand;
    };
    enum class Kind { Zero, Finite, Infinity, NaN };

    static constexpr SoftExtended defaultNaN() {
        return fromFields(internal::kSignBit | internal::kExponentMask, internal::kIntegerBit | internal::kQuietBit);
    }
    static constexpr SoftExtended zero(bool negative) { return fromFields(negative ? internal::kSignBit : 0, 0); }
    static constexpr SoftExtended infinity(bool negative) {
        return fromFields(static_cast<std::uint16_t>((negative ? internal::kSignBit : 0) | internal::kExponentMask),
                          internal::kIntegerBit);
    }

    constexpr Kind kind() const {
        using namespace internal;
        const int e = signAndExponent_ & kExponentMask;
        if (e == 0) return significand_ == 0 ? Kind::Zero : Kind::Finite;
        if ((significand_ & kIntegerBit) == 0) return Kind::NaN;  // refused encodings
        if (e == kExponentMask) return significand_ == kIntegerBit ? Kind::Infinity : Kind::NaN;
        return Kind::Finite;
    }

    constexpr Unpacked unpack() const {  // Kind::Finite only
        using namespace internal;
        const int e = signAndExponent_ & kExponentMask;
        if (e != 0) return {signBit(), e - kFieldShift, significand_};
        const int shift = std::countl_zero(significand_);
        return {signBit(), kMinExponent - shift, significand_ << shift};
    }

    // The NaN an operation with a NaN operand gives, as the x87 unit does:
    // the operand NaN made quiet; of two, the quiet one, or of two alike
    // the one with the larger significand. Refused encodings give the
    // default NaN.
    static constexpr SoftExtended propagateNaN(SoftExtended a, SoftExtended b) {
        using namespace internal;
        const bool aNaN = a.kind() == Kind::NaN, bNaN = b.kind() == Kind::NaN;
        const bool aRefused = aNaN && (a.significand_ & kIntegerBit) == 0;
        const bool bRefused = bNaN && (b.significand_ & kIntegerBit) == 0;
        if (aRefused || bRefused) return defaultNaN();
        if (aNaN && bNaN) {
            const bool aQuiet = (a.significand_ & kQuietBit) != 0, bQuiet = (b.significand_ & kQuietBit) != 0;
            if (aQuiet != bQuiet) return aQuiet ? a : b;
            a.significand_ |= kQuietBit;
            b.significand_ |= kQuietBit;
            if (a.significand_ != b.significand_) return a.significand_ > b.significand_ ? a : b;
            return a.signBit() ? b : a;
        }
        SoftExtended nan = aNaN ? a : b;
        nan.significand_ |= kQuietBit;
        return nan;
    }

    // Rounds significand × 2^exponent (significand below 2^127, not zero)
    // once to the format: to nearest, ties to even, subnormal below 2^-16382
    // and infinity beyond the largest value. Bits below the rounding place
    // may stand for any non-zero tail (a sticky bit) when they are at least
    // two places below it.
    static constexpr SoftExtended round(bool negative, int exponent, internal::Wide significand) {
        using namespace internal;
        const int length = bitLength(significand);
        int place = exponent + length - 64;  // weight of the last kept bit
        if (place < kMinExponent) place = kMinExponent;
        const int shift = place - exponent;
        std::uint64_t kept = 0;
        if (shift <= 0) {
            kept = shiftLeft(significand, -shift).low;
        } else if (shift > length) {
            return zero(negative);  // below half the smallest subnormal
        } else {
            kept = shiftRight(significand, shift).low;
            const Wide rest = shiftLeft(significand, 128 - shift);  // the dropped bits, at the top
            const bool above = rest.high > kIntegerBit || (rest.high == kIntegerBit && rest.low != 0);
            const bool half = rest.high == kIntegerBit && rest.low == 0;
            if (above || (half && (kept & 1))) {
                ++kept;
                if (kept == 0) {  // carried out of 64 bits
                    kept = kIntegerBit;
                    ++place;
                }
            }
        }
        if (kept == 0) return zero(negative);
        const std::uint16_t sign = negative ? kSignBit : 0;
        if ((kept & kIntegerBit) == 0) return fromFields(sign, kept);  // subnormal
        const int biased = place + kFieldShift;
        if (biased >= kExponentMask) return infinity(negative);
        return fromFields(static_cast<std::uint16_t>(sign | biased), kept);
    }

    static constexpr SoftExtended fromMagnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return zero(false);
        const int shift = std::countl_zero(magnitude);
        return fromFields(
            static_cast<std::uint16_t>((negative ? internal::kSignBit : 0) | (internal::kFieldShift - shift)),
            magnitude << shift);
    }

    static constexpr SoftExtended fromDouble(double value) {
        using namespace internal;
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int e = static_cast<int>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        const std::uint16_t sign = negative ? kSignBit : 0;
        if (e == 0x7ff) {
            if (fraction == 0) return infinity(negative);
            return fromFields(static_cast<std::uint16_t>(sign | kExponentMask),
                              kIntegerBit | kQuietBit | (fraction << 11));
        }
        if (e == 0) {
            if (fraction == 0) return zero(negative);
            const int shift = std::countl_zero(fraction);
            return fromFields(static_cast<std::uint16_t>(sign | (kBias - 1023 + 1 + 63 - 52 - shift)),
                              fraction << shift);
        }
        return fromFields(static_cast<std::uint16_t>(sign | (e - 1023 + kBias)), kIntegerBit | (fraction << 11));
    }

    static constexpr SoftExtended sum(SoftExtended a, SoftExtended b, bool negateSecond) {
        using namespace internal;
        const Kind ka = a.kind(), kb = b.kind();
        if (ka == Kind::NaN || kb == Kind::NaN) return propagateNaN(a, b);  // a NaN keeps its sign
        if (negateSecond) b = -b;
        if (ka == Kind::Infinity || kb == Kind::Infinity) {
            if (ka == Kind::Infinity && kb == Kind::Infinity && a.signBit() != b.signBit()) return defaultNaN();
            return ka == Kind::Infinity ? a : b;
        }
        if (ka == Kind::Zero && kb == Kind::Zero) return zero(a.signBit() && b.signBit());
        if (ka == Kind::Zero) return b.canonical();
        if (kb == Kind::Zero) return a.canonical();
        Unpacked x = a.unpack(), y = b.unpack();
        if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
            const Unpacked t = x;
            x = y;
            y = t;
        }
        // Both significands moved up 62 places: room for a carry, and exact
        // alignment up to 62 places apart; further apart, a sticky bit
        // stands for the smaller one's lost tail.
        const Wide big = shiftLeft({0, x.significand}, 62);
        const Wide small = shiftRightJam(shiftLeft({0, y.significand}, 62), x.exponent - y.exponent);
        if (x.negative == y.negative) return round(x.negative, x.exponent - 62, add(big, small));
        const Wide difference = subtract(big, small);
        if ((difference.high | difference.low) == 0) return zero(false);
        return round(x.negative, x.exponent - 62, difference);
    }

    static constexpr SoftExtended product(SoftExtended a, SoftExtended b) {
        using namespace internal;
        const Kind ka = a.kind(), kb = b.kind();
        if (ka == Kind::NaN || kb == Kind::NaN) return propagateNaN(a, b);
        const bool negative = a.signBit() != b.signBit();
        if (ka == Kind::Infinity || kb == Kind::Infinity) {
            if (ka == Kind::Zero || kb == Kind::Zero) return defaultNaN();
            return infinity(negative);
        }
        if (ka == Kind::Zero || kb == Kind::Zero) return zero(negative);
        const Unpacked x = a.unpack(), y = b.unpack();
        const Wide p = multiply(x.significand, y.significand);  // 2^126 <= p < 2^128
        return round(negative, x.exponent + y.exponent + 1, shiftRightJam(p, 1));
    }

    static constexpr SoftExtended quotient(SoftExtended a, SoftExtended b) {
        using namespace internal;
        const Kind ka = a.kind(), kb = b.kind();
        if (ka == Kind::NaN || kb == Kind::NaN) return propagateNaN(a, b);
        const bool negative = a.signBit() != b.signBit();
        if (ka == Kind::Infinity) return kb == Kind::Infinity ? defaultNaN() : infinity(negative);
        if (kb == Kind::Infinity) return zero(negative);
        if (kb == Kind::Zero) return ka == Kind::Zero ? defaultNaN() : infinity(negative);
        if (ka == Kind::Zero) return zero(negative);
        const Unpacked x = a.unpack(), y = b.unpack();
        // (x × 2^64) / y has 64 or 65 bits; two more bits say where the
        // remainder lies against half the divisor.
        const bool top = x.significand >= y.significand;
        std::uint64_t remainder = 0;
        const std::uint64_t q = divide(top ? x.significand - y.significand : x.significand, y.significand, remainder);
        std::uint64_t tail = 0;
        if (remainder != 0) {
            const std::uint64_t other = y.significand - remainder;
            tail = remainder < other ? 1 : remainder == other ? 2 : 3;
        }
        const Wide significand{(top ? 4ULL : 0ULL) | (q >> 62), (q << 2) | tail};
        return round(negative, x.exponent - y.exponent - 66, significand);
    }

    // The same value in the encoding the arithmetic gives (a subnormal
    // written with the integer bit set becomes normal).
    constexpr SoftExtended canonical() const {
        const Unpacked x = unpack();
        return round(x.negative, x.exponent, {0, x.significand});
    }

    // -1, 0, 1, or 2 when unordered (a NaN).
    static constexpr int compare(SoftExtended a, SoftExtended b) {
        using namespace internal;
        const Kind ka = a.kind(), kb = b.kind();
        if (ka == Kind::NaN || kb == Kind::NaN) return 2;
        if (ka == Kind::Zero && kb == Kind::Zero) return 0;
        if (a.signBit() != b.signBit()) return a.signBit() ? -1 : 1;
        // Same sign: the fields order the magnitudes; a subnormal written
        // with the integer bit set weighs as exponent 1.
        auto key = [](SoftExtended x) {
            int e = x.signAndExponent_ & kExponentMask;
            if (e == 0 && (x.significand_ & kIntegerBit)) e = 1;
            return e;
        };
        const int ea = key(a), eb = key(b);
        int c = 0;
        if (ea != eb)
            c = ea < eb ? -1 : 1;
        else if (a.significand_ != b.significand_)
            c = a.significand_ < b.significand_ ? -1 : 1;
        return a.signBit() ? -c : c;
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

constexpr SoftExtended::operator double() const {
    using namespace internal;
    const std::uint64_t sign = signBit() ? 1ULL << 63 : 0;
    switch (kind()) {
        case Kind::Zero:
            return std::bit_cast<double>(sign);
        case Kind::Infinity:
            return std::bit_cast<double>(sign | (0x7ffULL << 52));
        case Kind::NaN:
            if ((significand_ & kIntegerBit) == 0) return std::bit_cast<double>(0xfff8000000000000ULL);
            return std::bit_cast<double>(sign | (0x7ffULL << 52) | (1ULL << 51) |
                                         ((significand_ >> 11) & ((1ULL << 52) - 1)));
        case Kind::Finite:
            break;
    }
    // Rounded once to 53 bits, to nearest with ties to even, subnormal
    // below 2^-1022.
    const Unpacked x = unpack();
    int place = x.exponent + 64 - 53;
    if (place < -1074) place = -1074;
    const int shift = place - x.exponent;  // at least 11
    std::uint64_t kept = 0;
    if (shift <= 64) {
        kept = shift == 64 ? 0 : x.significand >> shift;
        const std::uint64_t rest = shift == 64 ? x.significand : x.significand << (64 - shift);
        if (rest > kIntegerBit || (rest == kIntegerBit && (kept & 1))) ++kept;
        if (kept == 1ULL << 53) {
            kept = 1ULL << 52;
            ++place;
        }
    }
    if (kept < 1ULL << 52) return std::bit_cast<double>(sign | kept);  // subnormal or zero
    const int biased = place + 1075;
    if (biased >= 0x7ff) return std::bit_cast<double>(sign | (0x7ffULL << 52));
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | (kept & ((1ULL << 52) - 1)));
}

}  // namespace core
