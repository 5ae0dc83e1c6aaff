// Inside the core only: the one reader of the inputs for every figure
// beyond the nine results. It reads the texts of the mode in force as the
// decimals they are (an LED type's voltage and current as the decimals its
// table stands for) and gives the exact resistance they call for.
#pragma once

#include "core/calculator.h"
#include "core/exact.h"
#include "core/mode.h"
#include "core/resistance.h"

#include <cstdint>
#include <optional>

namespace core::exact {

struct Circuit {
    Mode mode;
    Rational supply;      // volts
    Rational ledVoltage;  // volts, of one LED
    std::int32_t count;   // LEDs in series
    Rational current;     // amperes: the typed milliamperes / 1000, or the LED type's

    Rational ledsVoltage() const { return ledVoltage * count; }
    // The voltage left across the resistor.
    Rational drop() const { return supply - ledsVoltage(); }
    // The resistance the inputs call for; the current must not be 0.
    Rational resistance() const { return drop() / current; }
    // What a resistor of `ohms` lets through.
    Rational currentThrough(const Rational& ohms) const { return drop() / ohms; }
    Circuit withCount(std::int32_t leds) const {
        Circuit c = *this;
        c.count = leds;
        return c;
    }
};

// The inputs of the fields' mode; none when no mode is set, or a field of
// it is empty or no number.
std::optional<Circuit> circuitOf(const CalculatorFields& f);

struct Reading {
    ResultOutcome outcome;
    std::optional<Circuit> circuit;  // whenever the inputs are numbers
    Rational ohms;                   // the resistance, for Outcome::Resistor
};

// The outcome (resultOutcome), the circuit behind it and, for a resistor,
// its exact resistance.
Reading readResistance(const CalculatorFields& f);

}  // namespace core::exact
