// Inside the core only: the fields of the x87 80-bit extended format, the
// one place that spells them out, and what the core reads from them with
// integer operations alone. Reading the fields avoids switching the x87
// rounding mode (std::trunc, std::floor, conversions to integers), which on
// some machines costs more than everything else in a tick.
#pragma once

#include <cstdint>
#include <optional>

namespace core::internal {

constexpr std::uint16_t kExponentMask = 0x7fff;  // the biased exponent; all ones: infinity or NaN
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kIntegerBit = 1ULL << 63;  // explicit, set in every normal value
constexpr std::uint64_t kQuietBit = 1ULL << 62;    // of a NaN
constexpr int kBias = 16383;
// value = significand × 2^(biased exponent - kFieldShift) for normal values;
// subnormal ones (biased exponent 0) have the weight of biased exponent 1.
constexpr int kFieldShift = kBias + 63;
constexpr int kMinExponent = 1 - kFieldShift;  // 2^-16445, the smallest subnormal

// One value's fields: sign and 15-bit biased exponent, 64-bit significand.
struct ExtendedFields {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;

    constexpr bool negative() const { return (signAndExponent & kSignBit) != 0; }
    constexpr int biasedExponent() const { return signAndExponent & kExponentMask; }
    // The weight of the significand's lowest bit: a finite value is
    // significand × 2^exponent(), subnormal ones included.
    constexpr int exponent() const { return (biasedExponent() == 0 ? 1 : biasedExponent()) - kFieldShift; }
};

// A value in [-2^31, 2^31) rounded down to a whole number.
constexpr std::int32_t roundDownToInt32(ExtendedFields f) {
    if (f.significand == 0) return 0;
    const int e = f.exponent() + 63;          // value = significand × 2^(e - 63)
    if (e < 0) return f.negative() ? -1 : 0;  // 0 < |value| < 1
    const auto whole = static_cast<long long>(f.significand >> (63 - e));
    const bool fraction = (f.significand << (e + 1)) != 0;
    return static_cast<std::int32_t>(f.negative() ? -whole - (fraction ? 1 : 0) : whole);
}

// The magnitude of a whole number below 2^63, or nullopt when the value has
// a fraction or is larger.
constexpr std::optional<std::uint64_t> wholeMagnitude(ExtendedFields f) {
    if (f.significand == 0) return 0;
    const int e = f.exponent() + 63;
    if (e < 0 || e > 62 || (f.significand & kIntegerBit) == 0) return std::nullopt;
    if (f.significand << (e + 1) != 0) return std::nullopt;  // fraction bits
    return f.significand >> (63 - e);
}

}  // namespace core::internal
