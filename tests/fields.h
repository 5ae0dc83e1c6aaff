// The fields of one mode as the core tests fill them: the inputs of the
// mode, and the ohm result where a calculation tick would have left one.
#pragma once

#include "core/calculator.h"
#include "core/mode.h"

#include <string>

namespace testfields {

inline core::CalculatorFields knownValues(std::string mA, std::string ledVolts, std::string count, std::string supply,
                                          std::string ohms = {}) {
    core::CalculatorFields f = core::fieldsWith(core::Mode::KnownValues, {mA, ledVolts, {}, count, supply});
    f.OEdit = std::move(ohms);
    return f;
}

inline core::CalculatorFields ledType(std::string type, std::string count, std::string supply, std::string ohms = {}) {
    core::CalculatorFields f = core::fieldsWith(core::Mode::LedType, {{}, {}, type, count, supply});
    f.OEdit = std::move(ohms);
    return f;
}

}  // namespace testfields
