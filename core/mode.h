// Which of the window's two ways of giving the LED the fields are in, and
// the circuit that the inputs of that way describe.
#pragma once

#include "core/calculator.h"

#include <cstdint>
#include <optional>

namespace core {

// The two radio boxes: known values (the user types current and voltage)
// or LED type (the list gives them). Box 1 wins when both are set, as in
// the ticks; neither set is None.
enum class Mode { None, KnownValues, LedType };
Mode modeOf(const CalculatorFields& f);

// The inputs of the mode in force, as plain numbers: what the figures
// beyond the nine results (the advice, the details, the command line)
// start from.
struct Circuit {
    Mode mode;
    double supply;       // volts
    double ledVoltage;   // volts, of one LED
    std::int32_t count;  // LEDs in series
    double current;      // amperes: the typed current, or the LED type's
};

// None when no mode is set or a field of the mode is empty, is no number
// or lies beyond the double range.
std::optional<Circuit> circuitOf(const CalculatorFields& f);

}  // namespace core
