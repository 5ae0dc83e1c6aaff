// What a resistor on a high voltage must be told apart from: the supply
// above which touching the circuit is no longer safe, and the voltage a
// common through-hole resistor of a rating is made to take across it.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

// The supply voltage above which the program warns: the touch-safe limit
// of DC extra-low voltage.
inline constexpr double kTouchSafeVolts = 60;

inline constexpr std::string_view kTouchSafetyNote =
    "Dikkat: 60 V üzerindeki gerilim dokunmaya karşı güvenli değildir; böyle bir kaynakta seri direnç "
    "tehlikelidir ve çok güç yakar.";

// The limiting element voltage (the most a resistor takes across it,
// whatever its power) of common carbon-film resistors of a rating, in
// volts: 200 V for ⅛ W, 250 V for ¼ W, 350 V for ½ W, 500 V from 1 W on.
// `rating` is one of PowerRatings.
double elementVoltageFor(double rating);

// How many equal resistors of `rating` in series keep each within its
// element voltage with `volts` (the decimal of the double) across all of
// them: 1 when one does; the largest int64 beyond it.
std::int64_t resistorsInSeriesFor(double volts, double rating);

}  // namespace core
