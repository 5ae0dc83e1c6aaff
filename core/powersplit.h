// Where the supply's power goes with a chosen resistor: into the LEDs, or
// into the resistor as heat. The share depends on the voltages alone (the
// same current flows through everything), so every resistor of the same
// circuit has the same.
#pragma once

#include "core/advice.h"

namespace core {

// The nearest doubles of the exact figures, for output that machines read.
struct PowerSplit {
    OperatingPoint point;  // the current, the resistor's power and its rating
    double ledPower;       // watts: count × LED voltage × current
    double supplyPower;    // watts: supply × current
    double ledShare;       // the fraction of the supply's power the LEDs get
};

}  // namespace core
