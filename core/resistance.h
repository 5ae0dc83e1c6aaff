// What the main window shows for a set of inputs after its two ticks: a
// resistor, or why there is none. Every view beyond the nine results (the
// advice, the details window, the command line) starts from this one
// answer, so none of them shows figures where the window has no result,
// and each can say why in the same words.
#pragma once

#include "core/calculator.h"

#include <string_view>

namespace core {

enum class ResultOutcome {
    Resistor,       // the nine results, and a resistance above 0 Ω
    NoMode,         // neither way of giving the LED is chosen
    MissingInputs,  // a field of the mode is empty
    InvalidValues,  // a text that is no number, an LED voltage of 0, a count
                    // beyond the 32-bit range ("Lütfen Geçerli Değerler Giriniz...")
    NoLedDriven,    // the supply is below one LED's voltage ("Dirence Gerek Yok")
    ZeroCurrent,    // a current of 0
    BeyondRange,    // a resistance beyond 2.147.483.647 Ω
    NoVoltageLeft,  // exactly 0 Ω: the LEDs take the whole supply
    SupplyTooLow,   // the LEDs need more voltage than the supply gives
};

// The outcome for the fields as the window holds them, as its check tick
// and then its calculation tick leave them (a count above the maximum is
// taken as the check tick lowers it).
ResultOutcome resultOutcome(const CalculatorFields& f);

// Why there is no result, one Turkish sentence; empty for a resistor.
std::string_view outcomeText(ResultOutcome outcome);

}  // namespace core
