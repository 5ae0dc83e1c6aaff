// Inside the core only: the x87 unit's precision control. The working
// precision needs the full 64-bit significand, which Linux starts every
// thread with. Windows x64 starts threads at 53 bits (MinGW-w64's start-up
// code widens the main thread's only), and a library or driver may narrow
// it at any time (Direct3D famously did), after which every long double
// operation rounds as a double would and the results' last digits change.
// The ticks therefore make sure of it each time they run; it costs two
// instructions.
#pragma once

#include "core/extended.h"

#include <cstdint>

namespace core::internal {

#if LEDCALC_X87_EXTENDED && defined(__GNUC__)
// The precision-control bits of the control word: 11 is 64 bits.
inline constexpr std::uint16_t kX87PrecisionBits = 0x0300;

inline std::uint16_t x87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

inline void ensureFullX87Precision() {
    const std::uint16_t word = x87ControlWord();
    if ((word & kX87PrecisionBits) != kX87PrecisionBits) setX87ControlWord(word | kX87PrecisionBits);
}
#else
inline void ensureFullX87Precision() {}
#endif

}  // namespace core::internal
