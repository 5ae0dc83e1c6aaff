/*
 * Reads the calculator fields by mode: modeOf picks the mode from the two radio boxes,
 * inputFieldsOf maps it to member pointers into CalculatorFields, and every other function goes
 * through those pointers, so only the chosen mode's fields are read or written. A null supply
 * pointer means Mode::None and makes each reader return early.
 */
#include "core/mode.h"

#include "core/numbertext.h"

namespace core {

Mode modeOf(const CalculatorFields& f) {
    if (f.bsSkinCheckRadioBox1) return Mode::KnownValues;
    if (f.bsSkinCheckRadioBox2) return Mode::LedType;
    return Mode::None;
}

InputFields inputFieldsOf(Mode mode) {
    using F = CalculatorFields;
    switch (mode) {
        case Mode::KnownValues:
            return {&F::Gerilim, &F::LEDs, &F::LEDU, &F::LEDI};
        case Mode::LedType:
            return {&F::gerilim2, &F::Ledss, nullptr, nullptr};
        case Mode::None:
            break;
    }
    return {nullptr, nullptr, nullptr, nullptr};
}

CalculatorFields fieldsWith(Mode mode, const TypedInputs& inputs) {
    CalculatorFields f;
    f.bsSkinCheckRadioBox1 = mode == Mode::KnownValues;
    f.bsSkinCheckRadioBox2 = mode == Mode::LedType;
    const InputFields in = inputFieldsOf(mode);
    // Only Mode::None leaves supply null, and both modes set supply and count, so those two are
    // written unchecked; only the LED's own two pointers need testing.
    if (!in.supply) return f;
    f.*in.supply = inputs.supply;
    f.*in.count = inputs.count;
    if (in.ledVoltage) f.*in.ledVoltage = inputs.ledVoltage;
    if (in.milliamperes) f.*in.milliamperes = inputs.milliamperes;
    if (mode == Mode::LedType) f.LEdtip = inputs.ledType;
    return f;
}

bool inputsFilled(const CalculatorFields& f) {
    const InputFields in = inputFieldsOf(modeOf(f));
    if (!in.supply) return false;
    // Null members are skipped, so in LED-type mode only supply and count must be filled. A count
    // of "0" counts as empty here.
    for (auto field : {in.supply, in.count, in.ledVoltage, in.milliamperes})
        if (field && !isFilled(f.*field)) return false;
    return true;
}

std::optional<double> supplyOf(const CalculatorFields& f) {
    const InputFields in = inputFieldsOf(modeOf(f));
    if (!in.supply) return std::nullopt;
    return parseFiniteDouble(f.*in.supply);
}

std::optional<std::int32_t> countOf(const CalculatorFields& f) {
    const InputFields in = inputFieldsOf(modeOf(f));
    if (!in.count) return std::nullopt;
    return parseInteger(f.*in.count);
}

std::optional<Extended> ledVoltageOf(const CalculatorFields& f) {
    const Mode mode = modeOf(f);
    if (mode == Mode::KnownValues) return parseReal(f.*inputFieldsOf(mode).ledVoltage);
    if (mode == Mode::LedType) {
        // A type text that findLedType does not find gives none.
        if (const LedType* type = findLedType(f.LEdtip)) return static_cast<Extended>(type->voltage);
    }
    return std::nullopt;
}

std::optional<double> ledCurrentOf(const CalculatorFields& f) {
    const Mode mode = modeOf(f);
    if (mode == Mode::KnownValues) {
        const auto milliamperes = parseReal(f.*inputFieldsOf(mode).milliamperes);
        if (!milliamperes) return std::nullopt;
        // Divided in working precision before narrowing, so "20" becomes 0.02 with one rounding; a
        // result outside the double range gives none.
        return toFiniteDouble(*milliamperes / 1000);
    }
    if (mode == Mode::LedType) {
        if (const LedType* type = findLedType(f.LEdtip)) return type->current;
    }
    return std::nullopt;
}

}  // namespace core
