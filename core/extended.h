// The working precision: the x87 80-bit extended format.
//
// Every result's last digit depends on where values are rounded in this
// format (a 64-bit significand with an explicit integer bit and a 15-bit
// exponent), so it must be exactly this format on every platform. Where
// long double is the x87 format, Extended is long double and the hardware
// does the work. Elsewhere (aarch64 with its 128-bit long double, MSVC and
// Apple Silicon with a 64-bit one) Extended is SoftExtended
// (core/softextended.h), which gives the same bits.
//
// LEDCALC_PORTABLE_EXTENDED forces SoftExtended on x87 machines too, so it
// can be compared with the hardware.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/extended_fields.h"
#include "core/softextended.h"

// The core's doubles hold exactly double precision after every operation,
// as on x86-64 and aarch64; 32-bit x86 builds need SSE2 arithmetic for it
// (-msse2 -mfpmath=sse, which CMakeLists.txt adds there).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic with excess precision gives other last digits");

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && \
    !defined(LEDCALC_PORTABLE_EXTENDED)
#define LEDCALC_X87_EXTENDED 1
#else
#define LEDCALC_X87_EXTENDED 0
#endif

namespace core {

#if LEDCALC_X87_EXTENDED
using Extended = long double;  // working precision
#else
using Extended = SoftExtended;  // working precision
#endif

// The value of an x87 bit pattern (sign and 15-bit exponent, 64-bit
// significand with its explicit integer bit), and back; exact in both
// directions on every platform.
inline Extended fromX87Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
#if LEDCALC_X87_EXTENDED
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, sizeof signAndExponent);
    return value;
#else
    return SoftExtended::fromFields(signAndExponent, significand);
#endif
}

inline void toX87Bits(Extended value, std::uint16_t& signAndExponent, std::uint64_t& significand) {
#if LEDCALC_X87_EXTENDED
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
#else
    signAndExponent = value.signAndExponent();
    significand = value.significand();
#endif
}

namespace internal {

inline ExtendedFields fieldsOf(Extended value) {
    ExtendedFields f;
    toX87Bits(value, f.signAndExponent, f.significand);
    return f;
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

}  // namespace internal

}  // namespace core
