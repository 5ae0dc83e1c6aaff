// The calculator's state and the two ticks that drive it.
//
// The window copies its controls into a CalculatorFields, runs a tick and
// copies back what changed. Nothing here knows about the window.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace core {

struct LedType {
    std::string_view text;    // list text, e.g. "Standart Kırmızı 5mm"
    double voltage;           // volts
    double current;           // amperes
    std::string_view bitmap;  // preview bitmap name, e.g. "KIRMIZI"
};
extern const std::array<LedType, 8> LedTypes;       // in list order
const LedType* findLedType(std::string_view text);  // exact match, nullptr when none

struct CalculatorFields {
    // known-values inputs
    std::string LEDI, LEDU, LEDs, Gerilim;
    // LED-type inputs
    std::string LEdtip = "Standart Kırmızı 5mm", Ledss, gerilim2;
    // results
    std::string OEdit, KEdit, MEdit, GEdit, MeEdit, MiEdit, Nedit, PEdit, ToEdit;
    // warning line
    std::string uyari = "Uyarı :";
    // mode: the checked flags of the two radio boxes
    bool bsSkinCheckRadioBox1 = false, bsSkinCheckRadioBox2 = false;
    // calculation enabled: the enabled flag of Timer1
    bool Timer1Enabled = true;
    // the resistor to buy for the ohm result, one line a series (OEdit's
    // tool tip and accessible description); empty when there is none
    std::string advice;
    // the inputs the advice was made from: a tick with the same inputs
    // keeps it rather than working the exact figures out again
    std::string adviceInputs;
    // the count the user last entered into LEDs and Ledss (typed, pasted,
    // dropped or undone; never what a tick wrote), kept by the window. When
    // it is filled, the check tick shows the lower of it and the maximum,
    // so a count lowered while a supply was half typed comes back; empty,
    // the tick lowers the count field itself, as without a record.
    std::string LEDsEntered, LedssEntered;

    bool operator==(const CalculatorFields&) const = default;
};

// Empties the nine result fields and the advice that goes with them.
void ClearResults(CalculatorFields& f);

// One tick of the 500 ms calculation timer: the nine results and the
// advice from the inputs of the current mode. On inputs it cannot compute
// (a text that is no number, a zero current, a value out of range) it
// clears the results and returns false.
bool calculationTick(CalculatorFields& f);

// One tick of the 1 ms check timer: warning line, series-count limit and
// the calculation-enabled flag. On inputs it cannot compute it asks for
// valid values, switches the calculation off, clears the results and
// returns false.
bool checkTick(CalculatorFields& f);

}  // namespace core
