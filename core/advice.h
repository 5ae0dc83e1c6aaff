// Buying advice for the resistor the calculator found: the standard value
// to buy from the E24 and E12 series, the LED current it gives, the power
// it dissipates and the power rating it needs.
//
// The whole-ohm result is only what the LEDs need at the least; the
// advice picks the next value a shop sells. It rounds up only, so the LED
// current never rises above the one the user asked for.
#pragma once

#include "core/eseries.h"
#include "core/mode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The common power ratings of through-hole resistors, in watts.
inline constexpr std::array<double, 7> PowerRatings = {0.125, 0.25, 0.5, 1, 2, 3, 5};

// The smallest common rating that is at least twice `watts`, which keeps a
// resistor cool enough to last; none when even 5 W falls short.
std::optional<double> powerRatingFor(double watts);

// A resistor of `ohms` between the supply and `count` LEDs of `ledVoltage`
// each: the current through them, the power the resistor turns into heat
// and the rating it needs.
struct OperatingPoint {
    double current;                // amperes
    double power;                  // watts
    std::optional<double> rating;  // watts; none when 5 W falls short
};
OperatingPoint operatingPoint(double ohms, double supply, double ledVoltage, std::int32_t count);

// The advice for one series.
struct ResistorChoice {
    const ResistorSeries* series;
    double ohms;           // the standard value to buy
    OperatingPoint point;  // what it gives with the inputs
};

struct ResistorAdvice {
    ResistorChoice e24, e12;
};

// The advice for a whole-ohm result in the circuit it was computed for.
// None when the resistance is not above 0 or beyond 10 MΩ, or the circuit
// leaves no voltage across the resistor.
std::optional<ResistorAdvice> resistorAdvice(const Circuit& circuit, double ohms);

// The advice as the window shows it, one line a series, E24 first, in
// Turkish with the decimal comma:
// "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli".
// Currents have three significant digits, powers two, both rounded to
// nearest; the rating itself comes from the unrounded power.
// The calculation tick writes it to CalculatorFields::advice.
std::string adviceText(const ResistorAdvice& advice);

}  // namespace core
