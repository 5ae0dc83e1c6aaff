// The fields of one mode as the core tests fill them: the inputs of the
// mode, and the ohm result where a calculation tick would have left one.
#pragma once

#include "core/calculator.h"

#include <string>

namespace testfields {

inline core::CalculatorFields knownValues(std::string mA, std::string ledVolts, std::string count, std::string supply,
                                          std::string ohms = {}) {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox1 = true;
    f.LEDI = std::move(mA);
    f.LEDU = std::move(ledVolts);
    f.LEDs = std::move(count);
    f.Gerilim = std::move(supply);
    f.OEdit = std::move(ohms);
    return f;
}

inline core::CalculatorFields ledType(std::string type, std::string count, std::string supply, std::string ohms = {}) {
    core::CalculatorFields f;
    f.bsSkinCheckRadioBox2 = true;
    f.LEdtip = std::move(type);
    f.Ledss = std::move(count);
    f.gerilim2 = std::move(supply);
    f.OEdit = std::move(ohms);
    return f;
}

}  // namespace testfields
