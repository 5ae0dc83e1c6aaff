// Inside the core only: the 18-significant-digit decimal expansion of a
// working-precision value, correctly rounded to nearest, from which the
// number texts take their digits.
//
// It is worked out from the value's bits with 128-bit integers for the
// range the calculator's results live in, and by plain big-number
// arithmetic elsewhere (and on builds without 128-bit integers). Both give
// the same digits, the C library's (whose conversion follows the locale,
// so the core never uses it).
#pragma once

#include <array>
#include <cstdint>

#include "core/extended.h"

namespace core::internal {

enum class ExpansionPath {
    Exact,      // from the bits with 128-bit integers (2^-57 up to about 2^124)
    BigNumber,  // big-number arithmetic over the whole range
};

// A positive value written as 0.d1 d2 ... dn × 10^exponent, and how its
// digits were found.
struct DecimalDigits {
    static constexpr int kExpansion = 18;
    std::array<char, kExpansion> digit{};
    int count = 0;
    int exponent = 0;
    ExpansionPath path = ExpansionPath::Exact;
};

// The expansion of a positive finite value.
DecimalDigits expand(Extended magnitude);

// The expansion of significand × 2^binaryExponent (significand not zero)
// by big-number arithmetic, for any value of the format; what expand()
// uses outside the exact path's range.
DecimalDigits expandBigNumber(std::uint64_t significand, int binaryExponent);

}  // namespace core::internal
