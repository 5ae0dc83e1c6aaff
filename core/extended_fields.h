// Inside the core only: the fields of a working-precision value, and the
// classification and magnitude the number texts need, for whichever type
// Extended is. Reading the fields with integer operations avoids switching
// the x87 rounding mode (std::trunc, std::floor, conversions to integers),
// which on some machines costs more than everything else in a tick.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/extended.h"

namespace core::internal {

// value = significand × 2^(biasedExponent - 16383 - 63); a subnormal value
// (biased exponent 0) weighs as biased exponent 1.
struct ExtendedFields {
    std::uint64_t significand;
    int biasedExponent;
    bool negative;
};

inline ExtendedFields fieldsOf(Extended value) {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;
    toX87Bits(value, signAndExponent, significand);
    return {significand, signAndExponent & 0x7fff, (signAndExponent & 0x8000) != 0};
}

#if LEDCALC_X87_EXTENDED
inline bool isNaN(Extended value) { return std::isnan(value); }
inline bool isFinite(Extended value) { return std::isfinite(value); }
inline Extended magnitude(Extended value) { return std::fabs(value); }
#else
inline bool isNaN(Extended value) { return value.isNaN(); }
inline bool isFinite(Extended value) { return value.isFinite(); }
inline Extended magnitude(Extended value) { return value.signBit() ? -value : value; }
#endif

}  // namespace core::internal
