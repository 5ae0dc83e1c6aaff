/*
 * Builds everything the details tab shows for the main window's fields and a chosen series, and
 * formats every figure as text here. standardDetails reads the exact resistance once. It fills the
 * outcome, inputs and safety note first, and only for a resistor result goes on to the series
 * values at or above and below it. For each value, valueDetails adds its colour code and power
 * split. Current texts gain digits where needed, so that a current above the one asked for never
 * reads the same as it.
 */
#include "core/standarddetails.h"

#include "core/exactcircuit.h"
#include "core/exactfigures.h"
#include "core/exactpoint.h"
#include "core/exactseries.h"
#include "core/exactworstcase.h"

namespace core {

namespace {

// The inputs exactly enough to recognise what was typed.
constexpr int kInputDigits = 6;

// A current at three significant digits, or as many more as it takes to
// tell it from the current asked for that it lies above.
std::string currentText(const exact::Rational& amperes, const exact::Rational& asked) {
    // The loop only runs while the value is really above the one asked for and both texts still
    // match. Example: 20,04 mA beside 20 mA reads "20 mA" at three digits and "20,04 mA" at four.
    // Thirty digits caps the search.
    const std::string askedText = exact::milliamperesText(asked);
    std::string text = exact::milliamperesText(amperes);
    for (int digits = 4; amperes > asked && text == askedText && digits <= 30; ++digits)
        text = exact::milliamperesText(amperes, digits);
    return text;
}

// Without a circuit the readings were incomplete, so a fixed Turkish message stands in for the
// inputs.
std::string inputsText(const std::optional<exact::Circuit>& circuit, const CalculatorFields& f) {
    if (!circuit) return "Ana penceredeki girdiler eksik.";
    // Only LED-type mode names the type from the fields; known-value mode gets a generic label.
    const std::string led = circuit->mode == Mode::LedType ? f.LEdtip : std::string("Girilen LED");
    return led + ": " + exact::voltsText(circuit->ledVoltage, kInputDigits) + ", " +
           exact::milliamperesText(circuit->current, kInputDigits) + "; " + std::to_string(circuit->count) +
           " LED seri, " + exact::voltsText(circuit->supply, kInputDigits) + " kaynak";
}

std::optional<StandardValueDetails> valueDetails(const ResistorSeries& series,
                                                 const std::optional<exact::Rational>& ohms,
                                                 const exact::Circuit& circuit) {
    // No value in that direction, or no colour code for its nearest double, gives no details, not
    // partial ones.
    if (!ohms) return std::nullopt;
    const double nearest = exact::toDouble(*ohms);
    const auto code = colourCode(series, nearest);
    if (!code) return std::nullopt;
    const exact::PowerSplit split = exact::powerSplit(circuit, *ohms);
    StandardValueDetails d;
    d.ohms = nearest;
    d.code = *code;
    d.split = split.approximate();
    // Compared on the exact rationals, so a current that rounds to the asked one still counts as
    // above it.
    d.aboveAskedCurrent = split.point.current > circuit.current;
    d.ohmsText = exact::ohmsText(*ohms, series.digits);
    d.bandsText = bandNamesText(code->bands());
    d.currentText = currentText(split.point.current, circuit.current);
    d.powerText = exact::wattsText(split.point.power);
    d.ratingText = neededRatingText(split.point.rating);
    d.ledPowerText = exact::wattsText(split.ledPower);
    d.supplyPowerText = exact::wattsText(split.supplyPower);
    d.shareText = exact::shareText(split.ledShare);
    return d;
}

}  // namespace

StandardDetails standardDetails(const CalculatorFields& f, const ResistorSeries& series) {
    StandardDetails details;
    const exact::Reading reading = exact::readResistance(f);
    details.outcome = reading.outcome;
    details.inputsText = inputsText(reading.circuit, f);
    // Set before the outcome check, so the warning shows even when there is no resistor result.
    if (reading.circuit && exact::aboveTouchSafe(reading.circuit->supply)) details.safetyNote = kTouchSafetyNote;
    // Any outcome but a resistor stops here with its text, and both values stay none.
    if (reading.outcome != ResultOutcome::Resistor) {
        details.noResult = std::string(outcomeText(reading.outcome));
        return details;
    }
    const exact::Circuit& circuit = *reading.circuit;
    details.above = valueDetails(series, exact::valueAtOrAbove(series, reading.ohms), circuit);
    details.below = valueDetails(series, exact::valueBelow(series, reading.ohms), circuit);
    // Only the missing upper value is reported; a lower value may still exist and is kept.
    if (!details.above) details.noResult = exact::kNoStandardValue;
    // The current asked for at three digits, or more where a value's current
    // above it comes out as the same text (77,8 mA from 77,7777 mA asked
    // for, beside exactly 77,8 mA): its own digits cannot tell them apart.
    std::string asked = exact::milliamperesText(circuit.current);
    // Only the lower value's text is compared, and the loop stops at thirty digits. The asked
    // current grows digits until it reads differently from that value's current.
    for (int digits = 4; details.below && details.below->currentText == asked && digits <= 30; ++digits)
        asked = exact::milliamperesText(circuit.current, digits);
    if (details.below && details.below->aboveAskedCurrent)
        details.currentNote = "Alttaki değer istenenden (" + asked + ") fazla akım verir.";
    // Assigned after the note for the lower value, so when both values exceed the asked current
    // this note replaces that one.
    if (details.above && details.above->aboveAskedCurrent)
        details.currentNote = "İki değer de istenenden (" + asked + ") fazla akım verir.";
    return details;
}

}  // namespace core
