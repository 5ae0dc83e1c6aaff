#include "core/standarddetails.h"

#include "core/figuretext.h"
#include "core/mode.h"
#include "core/numbertext.h"

#include <cmath>

namespace core {

namespace {

// The inputs exactly enough to recognise what was typed.
constexpr int kInputDigits = 6;

std::string inputsText(const std::optional<Circuit>& circuit, const CalculatorFields& f) {
    if (!circuit) return "Ana penceredeki girdiler eksik.";
    const std::string led = circuit->mode == Mode::LedType ? f.LEdtip : std::string("Girilen LED");
    return led + ": " + significantText(circuit->ledVoltage, kInputDigits) + " V, " +
           significantText(circuit->current * 1000, kInputDigits) + " mA; " + std::to_string(circuit->count) +
           " LED seri, " + significantText(circuit->supply, kInputDigits) + " V kaynak";
}

std::string wattsText(double watts) { return significantText(watts, 2) + " W"; }

std::optional<StandardValueDetails> valueDetails(const ResistorSeries& series, std::optional<double> ohms,
                                                 const Circuit& circuit) {
    if (!ohms) return std::nullopt;
    const auto code = colourCode(series, *ohms);
    const PowerSplit split = powerSplit(*ohms, circuit);
    // A result the inputs no longer back (no voltage left for the
    // resistor) or values beyond the double range give nothing to show.
    if (!code || !(split.point.current > 0) || !std::isfinite(split.point.power) || !std::isfinite(split.supplyPower))
        return std::nullopt;
    StandardValueDetails d;
    d.ohms = *ohms;
    d.code = *code;
    d.split = split;
    d.aboveAskedCurrent = split.point.current > circuit.current;
    d.ohmsText = ohmsText(*ohms, series.digits);
    d.bandsText = bandNamesText(code->bands());
    d.currentText = significantText(split.point.current * 1000, 3) + " mA";
    d.powerText = wattsText(split.point.power);
    d.ratingText = split.point.rating ? ratingText(*split.point.rating) : ratingText(PowerRatings.back()) + " yetmez";
    d.ledPowerText = wattsText(split.ledPower);
    d.supplyPowerText = wattsText(split.supplyPower);
    d.shareText = "%" + significantText(split.ledShare * 100, 2);
    return d;
}

}  // namespace

StandardDetails standardDetails(const CalculatorFields& f, const ResistorSeries& series) {
    StandardDetails details;
    const std::optional<Circuit> circuit = circuitOf(f);
    details.inputsText = inputsText(circuit, f);
    if (!circuit) return details;
    if (circuit->supply > kTouchSafeVolts)
        details.safetyNote =
            "Dikkat: 60 V üzerindeki gerilim dokunmaya karşı güvenli değildir; böyle bir kaynakta seri direnç "
            "tehlikelidir ve çok güç yakar.";
    const auto result = parseReal(f.OEdit);
    if (!result) return details;
    const double ohms = static_cast<double>(*result);
    details.above = valueDetails(series, standardValueAtOrAbove(series, ohms), *circuit);
    details.below = valueDetails(series, standardValueBelow(series, ohms), *circuit);
    const std::string asked = significantText(circuit->current * 1000, 3) + " mA";
    if (details.below && details.below->aboveAskedCurrent)
        details.currentNote = "Alttaki değer istenenden (" + asked + ") fazla akım verir.";
    if (details.above && details.above->aboveAskedCurrent)
        details.currentNote = "İki değer de istenenden (" + asked + ") fazla akım verir.";
    return details;
}

}  // namespace core
