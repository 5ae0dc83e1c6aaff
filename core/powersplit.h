// Where the supply's power goes with a chosen resistor: into the LEDs, or
// into the resistor as heat.
#pragma once

#include "core/advice.h"
#include "core/mode.h"

namespace core {

struct PowerSplit {
    OperatingPoint point;  // the current, the resistor's power and its rating
    double ledPower;       // watts: count × LED voltage × current
    double supplyPower;    // watts: supply × current
    double ledShare;       // the fraction of the supply's power the LEDs get
};

// A resistor of `ohms` in the circuit: what the supply gives and where it
// goes. The share depends on the voltages alone (the same current flows
// through everything), so every resistor of the same circuit has the same.
PowerSplit powerSplit(double ohms, const Circuit& circuit);

}  // namespace core
