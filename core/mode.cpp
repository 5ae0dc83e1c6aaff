#include "core/mode.h"

#include "core/numbertext.h"

#include <cmath>

namespace core {

Mode modeOf(const CalculatorFields& f) {
    if (f.bsSkinCheckRadioBox1) return Mode::KnownValues;
    if (f.bsSkinCheckRadioBox2) return Mode::LedType;
    return Mode::None;
}

namespace {

std::optional<double> finiteValue(std::string_view text) {
    const auto value = parseReal(text);
    if (!value) return std::nullopt;
    const double d = static_cast<double>(*value);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

std::optional<Circuit> circuitOf(const CalculatorFields& f) {
    const Mode mode = modeOf(f);
    if (mode == Mode::KnownValues) {
        const auto supply = finiteValue(f.Gerilim);
        const auto ledVoltage = finiteValue(f.LEDU);
        const auto milliamperes = finiteValue(f.LEDI);
        const auto count = parseInteger(f.LEDs);
        if (!supply || !ledVoltage || !milliamperes || !count) return std::nullopt;
        return Circuit{mode, *supply, *ledVoltage, *count, *milliamperes / 1000};
    }
    if (mode == Mode::LedType) {
        const LedType* type = findLedType(f.LEdtip);
        const auto supply = finiteValue(f.gerilim2);
        const auto count = parseInteger(f.Ledss);
        if (!type || !supply || !count) return std::nullopt;
        return Circuit{mode, *supply, type->voltage, *count, type->current};
    }
    return std::nullopt;
}

}  // namespace core
