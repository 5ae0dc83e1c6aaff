// The value of a working-precision result as this machine's long double,
// for the checks that compare it with the C library. Exact wherever long
// double has the x87 format's precision and range (x86, where the fuzzers
// run, and the 128-bit format of aarch64), whichever type Extended is.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/extended.h"

namespace fuzzhost {

static_assert(std::numeric_limits<long double>::digits >= 64 && std::numeric_limits<long double>::max_exponent >= 16384,
              "the fuzz checks need a long double that holds every extended value");

inline long double hostValue(core::Extended value) {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;
    core::toX87Bits(value, signAndExponent, significand);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biased = signAndExponent & 0x7fff;
    long double magnitude;
    if (biased == 0x7fff) {
        magnitude = significand == (1ULL << 63) ? std::numeric_limits<long double>::infinity()
                                                : std::numeric_limits<long double>::quiet_NaN();
    } else if (biased != 0 && (significand >> 63) == 0) {
        magnitude = std::numeric_limits<long double>::quiet_NaN();  // an encoding the x87 unit refuses
    } else {
        magnitude = std::ldexp(static_cast<long double>(significand), (biased == 0 ? 1 : biased) - 16383 - 63);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace fuzzhost
