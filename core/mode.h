// Which of the window's two ways of giving the LED the fields are in, the
// fields and values that way reads, and the circuit they describe.
#pragma once

#include "core/calculator.h"
#include "core/extended.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The two radio boxes: known values (the user types current and voltage)
// or LED type (the list gives them). Box 1 wins when both are set, as in
// the ticks; neither set is None.
enum class Mode { None, KnownValues, LedType };
Mode modeOf(const CalculatorFields& f);

// The fields a mode takes its inputs from. The count can be written
// through its member, as the check tick does when it lowers it. In
// LED-type mode LEdtip's row gives the LED's voltage and current, so those
// two members are null; for Mode::None all four are.
struct InputFields {
    std::string CalculatorFields::*supply;        // Gerilim, gerilim2
    std::string CalculatorFields::*count;         // LEDs, Ledss
    std::string CalculatorFields::*ledVoltage;    // LEDU
    std::string CalculatorFields::*milliamperes;  // LEDI
};
InputFields inputFieldsOf(Mode mode);

// What a user types for a mode: the LED's current and voltage (known
// values) or its type's list text (LED type), the count and the supply.
struct TypedInputs {
    std::string milliamperes, ledVoltage;  // known values only
    std::string ledType;                   // LED type only: "Standart Yeşil 5mm"
    std::string count, supply;
};

// The fields with `mode` chosen (its radio box checked, the other not) and
// `inputs` typed into that mode's fields; everything else as a new window
// has it.
CalculatorFields fieldsWith(Mode mode, const TypedInputs& inputs);

// Whether every input field of the mode in force is filled; false for
// Mode::None.
bool inputsFilled(const CalculatorFields& f);

// The mode's inputs as values, at the points where the ticks round them;
// none when no mode is set, a text is no number or a value leaves the
// range named.
// The supply in volts, parse real stored as a double.
std::optional<double> supplyOf(const CalculatorFields& f);
// The count, parse integer (32-bit).
std::optional<std::int32_t> countOf(const CalculatorFields& f);
// The voltage of one LED in working precision: the typed one as parsed
// (it enters the calculation's product unrounded), or the type's double.
std::optional<Extended> ledVoltageOf(const CalculatorFields& f);
// The LED current in amperes: the typed milliamperes divided by 1000 in
// working precision and stored as a double, or the type's current.
std::optional<double> ledCurrentOf(const CalculatorFields& f);

// The inputs of the mode in force as plain numbers, the nearest doubles of
// the exact values the figures start from, for output that machines read.
struct Circuit {
    Mode mode;
    double supply;       // volts
    double ledVoltage;   // volts, of one LED
    std::int32_t count;  // LEDs in series
    double current;      // amperes: the typed current, or the LED type's
};

}  // namespace core
