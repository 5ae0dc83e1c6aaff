/*
 * Decides what the main window would show for a set of fields and gives the exact circuit behind
 * it. readResistance replays the window's check tick on a copy of the fields, then the calculation
 * tick's own tests, in the order the window meets them, and stops at the first that fails.
 * circuitOf turns the field texts, or the chosen LED table entry, into exact rationals.
 * outcomeText then maps each outcome to the Turkish sentence every view shows.
 */
#include "core/resistance.h"

#include "core/exactcircuit.h"
#include "core/numbertext.h"
#include "core/tickarithmetic.h"

#include <array>
#include <utility>

namespace core {

namespace exact {

// Returns nullopt when the mode has no supply field or any needed text does not parse.
std::optional<Circuit> circuitOf(const CalculatorFields& f) {
    const Mode mode = modeOf(f);
    const InputFields in = inputFieldsOf(mode);
    if (!in.supply) return std::nullopt;
    const auto supply = parse(f.*in.supply);
    const auto count = parseInteger(f.*in.count);
    if (!supply || !count) return std::nullopt;
    if (mode == Mode::KnownValues) {
        const auto volts = parse(f.*in.ledVoltage);
        const auto milliamperes = parse(f.*in.milliamperes);
        if (!volts || !milliamperes) return std::nullopt;
        // Dividing the rational by 1000 turns milliamperes into amperes without rounding, so 20
        // becomes exactly 1/50.
        return Circuit{mode, *supply, *volts, *count, *milliamperes / 1000};
    }
    // The table's values as the decimals they stand for, made once.
    static const auto kTypes = [] {
        std::array<std::pair<Rational, Rational>, LedTypes.size()> types;
        for (std::size_t i = 0; i < types.size(); ++i)
            types[i] = {decimalOf(LedTypes[i].voltage), decimalOf(LedTypes[i].current)};
        return types;
    }();
    const LedType* type = findLedType(f.LEdtip);
    if (!type) return std::nullopt;
    // The entry's offset in LedTypes picks its decimals, so the pointer findLedType returns is
    // taken to point into that table.
    const auto& [volts, amperes] = kTypes[std::size_t(type - LedTypes.data())];
    return Circuit{mode, *supply, volts, *count, amperes};
}

Reading readResistance(const CalculatorFields& fields) {
    // Starts as no mode, with no circuit and 0 ohms; each early return overwrites only what it
    // needs.
    Reading reading{ResultOutcome::NoMode, std::nullopt, 0};
    if (modeOf(fields) == Mode::None) return reading;
    // The fields as the window's check tick leaves them: it may lower the
    // count, refuse the values or find no LED driven.
    CalculatorFields f = fields;
    if (!checkTick(f)) {
        reading.outcome = ResultOutcome::InvalidValues;
        // The circuit is read from the untouched fields, so views can still show the values as
        // typed.
        reading.circuit = exact::circuitOf(fields);
        return reading;
    }
    // Read after the check tick, so a count it lowered is the one the circuit uses.
    reading.circuit = exact::circuitOf(f);
    if (!f.Timer1Enabled) {
        reading.outcome = ResultOutcome::NoLedDriven;
        return reading;
    }
    if (!inputsFilled(f)) {
        reading.outcome = ResultOutcome::MissingInputs;
        return reading;
    }
    // Then as the calculation tick works: where it fails or its whole ohms
    // leave the 32-bit range, the window shows no result.
    const auto resistance = internal::seriesResistance(f);
    const auto current = ledCurrentOf(f);
    // Tested before the resistance's failure, so a current of 0 gets its own message even when
    // seriesResistance also fails.
    if (current && *current == 0) {
        reading.outcome = ResultOutcome::ZeroCurrent;
        return reading;
    }
    if (!resistance || !reading.circuit || reading.circuit->current == 0) {
        reading.outcome = ResultOutcome::InvalidValues;
        return reading;
    }
    const Circuit& circuit = *reading.circuit;
    // Typed text has no sign; a value below 0 can only come from elsewhere.
    if (circuit.current < 0 || circuit.ledVoltage < 0 || circuit.supply < 0) {
        reading.outcome = ResultOutcome::InvalidValues;
        return reading;
    }
    const Rational ohms = circuit.resistance();
    // When the whole ohms leave the 32-bit range, the exact sign chooses the reason: an exact -50
    // Ω gives SupplyTooLow, a huge positive value gives BeyondRange.
    if (!internal::wholeOhmsOf(*resistance))
        reading.outcome = ohms > 0 ? ResultOutcome::BeyondRange : ResultOutcome::SupplyTooLow;
    else if (ohms == 0)
        reading.outcome = ResultOutcome::NoVoltageLeft;
    else if (ohms < 0)
        reading.outcome = ResultOutcome::SupplyTooLow;
    else
        reading = {ResultOutcome::Resistor, reading.circuit, ohms};
    return reading;
}

}  // namespace exact

// Runs the whole reading and keeps only its outcome.
ResultOutcome resultOutcome(const CalculatorFields& f) { return exact::readResistance(f).outcome; }

std::string_view outcomeText(ResultOutcome outcome) {
    switch (outcome) {
        case ResultOutcome::Resistor:
            return {};
        case ResultOutcome::NoMode:
            return "Sonuç yok: ana pencerede LED'in nasıl girileceği seçilmedi.";
        case ResultOutcome::MissingInputs:
            return "Sonuç yok: ana penceredeki alanlardan biri boş ya da 0.";
        case ResultOutcome::InvalidValues:
            return "Sonuç yok: ana penceredeki değerlerle direnç hesaplanamıyor.";
        case ResultOutcome::NoLedDriven:
            return "Direnç gerekmez: besleme tek bir LED'in gerilimine bile yetmiyor.";
        case ResultOutcome::ZeroCurrent:
            return "Sonuç yok: LED akımı 0 olamaz.";
        case ResultOutcome::BeyondRange:
            return "Sonuç yok: gereken direnç 2.147.483.647 Ω'un üzerinde.";
        case ResultOutcome::NoVoltageLeft:
            return "Bu kadar LED ile dirence gerilim kalmıyor: LED'ler kaynağın bütün gerilimini alıyor; LED "
                   "sayısını azaltın.";
        case ResultOutcome::SupplyTooLow:
            return "Sonuç yok: LED'ler kaynağın verdiğinden fazla gerilim istiyor.";
    }
    // Reached only by a value outside the enumerators, which gets the empty text.
    return {};
}

}  // namespace core
