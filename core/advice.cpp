/*
 * Works out the buying advice from exact rational figures and only then turns it into doubles and
 * text. exact::operatingPoint gives a value's current, power and rating. exact::resistorAdvice
 * takes the first E24 and the first E12 value at or above the needed resistance. The core
 * functions build the circuit from the fields, gather the warnings and join everything into the
 * window's lines.
 */
#include "core/advice.h"

#include "core/exactcircuit.h"
#include "core/exactfigures.h"
#include "core/exactpoint.h"
#include "core/exactseries.h"
#include "core/exactworstcase.h"
#include "core/safety.h"

namespace core {

namespace exact {

core::OperatingPoint OperatingPoint::approximate() const { return {toDouble(current), toDouble(power), rating}; }

// Current is drop over ohms and power is drop squared over ohms. With a 6 V drop and 300 Ω that is
// 0.02 A and 0.12 W, and a 0.25 W rating, since 0.125 is less than twice 0.12.
OperatingPoint operatingPoint(const Circuit& circuit, const Rational& ohms) {
    const Rational drop = circuit.drop();
    const Rational power = drop * drop / ohms;
    return {drop / ohms, power, powerRatingFor(power)};
}

std::string operatingPointText(const Rational& ohms, int digits, const OperatingPoint& point) {
    std::string text =
        ohmsText(ohms, digits) + " → " + milliamperesText(point.current) + ", " + wattsText(point.power) + " — ";
    // With no rating, even 5 W is less than twice the power, so the text names the largest rating
    // as not enough.
    if (point.rating)
        text += ratingText(*point.rating) + " direnç yeterli";
    else
        text += ratingText(PowerRatings.back()) + " direnç yetmez";
    return text;
}

std::optional<ResistorAdvice> resistorAdvice(const Circuit& circuit, const Rational& ohms) {
    // A drop at or below 0 leaves nothing for a resistor to take, so there is no advice.
    if (!(circuit.drop() > 0)) return std::nullopt;
    const auto choiceOf = [&](const ResistorSeries& series) -> std::optional<ResistorChoice> {
        const auto value = valueAtOrAbove(series, ohms);
        if (!value) return std::nullopt;
        const OperatingPoint point = operatingPoint(circuit, *value);
        return ResistorChoice{&series, toDouble(*value), point.approximate(),
                              operatingPointText(*value, series.digits, point)};
    };
    auto e24 = choiceOf(E24);
    auto e12 = choiceOf(E12);
    // If either series has no value at or above the resistance, neither series is advised.
    if (!e24 || !e12) return std::nullopt;
    return ResistorAdvice{std::move(*e24), std::move(*e12)};
}

}  // namespace exact

namespace {

std::string choiceLine(const ResistorChoice& choice) {
    return std::string(choice.series->name) + " (" + std::string(choice.series->toleranceText) + "): " + choice.text;
}

}  // namespace

std::optional<double> powerRatingFor(double watts) {
    for (const double rating : PowerRatings)
        if (rating >= 2 * watts) return rating;
    return std::nullopt;
}

std::optional<ResistorAdvice> resistorAdvice(const CalculatorFields& f) {
    const auto circuit = exact::circuitOf(f);
    // A zero current is turned away before resistance() is asked for.
    if (!circuit || circuit->current == 0) return std::nullopt;
    return exact::resistorAdvice(*circuit, circuit->resistance());
}

std::vector<std::string> adviceWarnings(const CalculatorFields& f, const ResistorAdvice& advice) {
    std::vector<std::string> warnings;
    const auto circuit = exact::circuitOf(f);
    if (!circuit) return warnings;
    const exact::Circuit& c = *circuit;
    if (const auto spread = exact::spreadOf(c, Tolerances{}, E24)) {
        const auto safe = exact::worstCaseValue(c, *spread, E24);
        // The worst-case line is added only when a safe value exists and it is not the plain E24
        // pick.
        if (safe && *safe != exact::valueAtOrAbove(E24, c.resistance()))
            warnings.push_back(exact::worstCaseValueHead(c.current, *safe, E24));
    }
    // The element-voltage check uses the E24 advice's rating.
    if (std::string element = exact::elementVoltageWarning(c.drop(), advice.e24.point.rating); !element.empty())
        warnings.push_back(std::move(element));
    if (const std::string_view note = touchSafetyNoteFor(f); !note.empty()) warnings.emplace_back(note);
    return warnings;
}

std::string_view touchSafetyNoteFor(const CalculatorFields& f) {
    const auto circuit = exact::circuitOf(f);
    if (circuit && exact::aboveTouchSafe(circuit->supply)) return kTouchSafetyNote;
    return {};
}

std::string adviceText(const ResistorAdvice& advice, const std::vector<std::string>& warnings) {
    // E24 comes first, then E12 and each warning, every one on its own line; the hint ends the
    // text with no newline.
    std::string text = choiceLine(advice.e24) + "\n" + choiceLine(advice.e12) + "\n";
    for (const std::string& warning : warnings) text += warning + "\n";
    return text + std::string(kDetailsHint);
}

}  // namespace core
