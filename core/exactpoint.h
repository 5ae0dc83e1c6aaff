// Inside the core only: what a resistor gives in a circuit, exactly, and
// where the supply's power goes.
#pragma once

#include "core/advice.h"
#include "core/exact.h"
#include "core/exactcircuit.h"
#include "core/powersplit.h"

#include <optional>
#include <string>

namespace core::exact {

struct OperatingPoint {
    Rational current;              // amperes
    Rational power;                // watts, in the resistor
    std::optional<double> rating;  // at least twice the power; none beyond 5 W

    core::OperatingPoint approximate() const;
};

// A resistor of `ohms` (above 0) in the circuit. The power comes from the
// voltage alone, drop² / R.
OperatingPoint operatingPoint(const Circuit& circuit, const Rational& ohms);

// "300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli", the value at the `digits`
// figures of its series.
std::string operatingPointText(const Rational& ohms, int digits, const OperatingPoint& point);

// The advice for an exact resistance; none where resistorAdvice has none.
std::optional<ResistorAdvice> resistorAdvice(const Circuit& circuit, const Rational& ohms);

struct PowerSplit {
    OperatingPoint point;
    Rational ledPower;     // watts: count × LED voltage × current
    Rational supplyPower;  // watts: supply × current
    Rational ledShare;     // the fraction of the supply's power the LEDs get

    core::PowerSplit approximate() const;
};

// A resistor of `ohms` in the circuit, whose supply must be above 0.
PowerSplit powerSplit(const Circuit& circuit, const Rational& ohms);

}  // namespace core::exact
