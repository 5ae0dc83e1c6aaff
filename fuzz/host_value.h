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
    using namespace core::internal;
    const ExtendedFields f = fieldsOf(value);
    long double magnitude;
    if (f.biasedExponent() == kExponentMask) {
        magnitude = f.significand == kIntegerBit ? std::numeric_limits<long double>::infinity()
                                                 : std::numeric_limits<long double>::quiet_NaN();
    } else if (f.biasedExponent() != 0 && (f.significand & kIntegerBit) == 0) {
        magnitude = std::numeric_limits<long double>::quiet_NaN();  // an encoding the x87 unit refuses
    } else {
        magnitude = std::ldexp(static_cast<long double>(f.significand), f.exponent());
    }
    return f.negative() ? -magnitude : magnitude;
}

}  // namespace fuzzhost
