#include "core/tolerance.h"

#include "core/figuretext.h"
#include "core/numbertext.h"

#include <array>
#include <cmath>

namespace core {

namespace {

constexpr std::string_view kNoFigure = "—";

std::string_view subjectOf(ToleranceInput input) {
    return input == ToleranceInput::Supply ? "Besleme toleransı" : "LED gerilimi sapması";
}

std::string plusMinusText(double percent) { return "±" + percentText(percent); }

std::string milliamperesText(double amperes) {
    // Three digits with their zeros, so the three currents line up: 20,0
    // between 15,2 and 25,3. No current at all is a plain 0.
    if (amperes == 0) return "0 mA";
    return significantText(amperes * 1000, 3, TrailingZeros::Kept) + " mA";
}

std::string warningText(const WorstCase& worst, Mode mode) {
    std::string text;
    if (worst.percentAbove > 0)
        text = std::string("En yüksek akım, ") + (mode == Mode::LedType ? "LED tipinin akımının " : "istenen akımın ") +
               percentText(worst.percentAbove) + " üzerinde.";
    if (worst.mayStayDark)
        text += std::string(text.empty() ? "" : " ") + "LED'ler yanmayabilir: en düşük beslemede " +
                significantText(worst.leastSupply, 4) + " V var, LED'ler " +
                significantText(worst.greatestLedVoltage, 4) + " V isteyebilir.";
    return text;
}

}  // namespace

bool isAcceptedTolerance(double percent) { return percent >= 0 && percent <= kLargestTolerancePercent; }

ToleranceReading readTolerance(ToleranceInput input, std::string_view text) {
    const std::string range =
        "%0 ile %" + significantText(kLargestTolerancePercent, 2) + " arasında bir değer giriniz.";
    const std::string subject(subjectOf(input));
    // A lone comma is as empty as no text at all; "0" and "0," are 0 %.
    if (text.find_first_of("0123456789") == std::string_view::npos) return {std::nullopt, subject + " boş: " + range};
    const auto value = parseReal(text);
    if (!value) return {std::nullopt, subject + " bir sayı değil: " + range};
    const double percent = static_cast<double>(*value);
    if (!isAcceptedTolerance(percent))
        return {std::nullopt, subject + " %" + generalNumberText(*value) + " olamaz: " + range};
    return {percent, {}};
}

std::optional<WorstCase> worstCase(const Circuit& circuit, double ohms, double resistorTolerance,
                                   const Tolerances& tolerances) {
    if (!isAcceptedTolerance(tolerances.supplyPercent) || !isAcceptedTolerance(tolerances.ledVoltagePercent) ||
        !(resistorTolerance >= 0 && resistorTolerance < 1) || !(ohms > 0) || !(circuit.current > 0))
        return std::nullopt;
    const double s = tolerances.supplyPercent / 100;
    const double v = tolerances.ledVoltagePercent / 100;
    const double leds = static_cast<double>(circuit.count) * circuit.ledVoltage;
    const double nominalDrop = circuit.supply - leds;
    if (!(nominalDrop > 0)) return std::nullopt;

    WorstCase worst{};
    worst.ohms = ohms;
    worst.resistorTolerance = resistorTolerance;
    worst.nominal = nominalDrop / ohms;
    // Least: low supply, high LED voltage, high resistance. An LED with
    // less than its forward voltage across it passes (next to) no current.
    worst.leastSupply = circuit.supply * (1 - s);
    worst.greatestLedVoltage = leds * (1 + v);
    const double leastDrop = worst.leastSupply - worst.greatestLedVoltage;
    worst.mayStayDark = !(leastDrop > 0);
    worst.least = worst.mayStayDark ? 0 : leastDrop / (ohms * (1 + resistorTolerance));
    // Greatest: high supply, low LED voltage, low resistance; the power
    // drop² / R is greatest there too.
    const double greatestDrop = circuit.supply * (1 + s) - leds * (1 - v);
    const double leastOhms = ohms * (1 - resistorTolerance);
    worst.greatest = greatestDrop / leastOhms;
    worst.greatestPower = greatestDrop * greatestDrop / leastOhms;
    worst.rating = powerRatingFor(worst.greatestPower);
    worst.percentAbove = (worst.greatest / circuit.current - 1) * 100;
    for (const double figure : {worst.nominal, worst.least, worst.greatest, worst.greatestPower, worst.percentAbove})
        if (!std::isfinite(figure)) return std::nullopt;
    return worst;
}

std::optional<WorstCase> worstCase(const CalculatorFields& f, const ResistorSeries& series,
                                   const Tolerances& tolerances) {
    const auto circuit = circuitOf(f);
    const auto result = parseFiniteDouble(f.OEdit);
    if (!circuit || !result) return std::nullopt;
    const auto ohms = standardValueAtOrAbove(series, *result);
    if (!ohms) return std::nullopt;
    return worstCase(*circuit, *ohms, series.tolerance, tolerances);
}

ToleranceTexts toleranceTexts(const std::optional<WorstCase>& worst, Mode mode) {
    if (!worst) {
        const std::string none(kNoFigure);
        return {none, none, none, none, none, none, none, {}};
    }
    return {ohmsText(worst->ohms, 3),          plusMinusText(worst->resistorTolerance * 100),
            milliamperesText(worst->least),    milliamperesText(worst->nominal),
            milliamperesText(worst->greatest), significantText(worst->greatestPower, 2) + " W",
            neededRatingText(worst->rating),   warningText(*worst, mode)};
}

ToleranceTexts toleranceTexts(const CalculatorFields& f, const ResistorSeries& series, const Tolerances& tolerances) {
    ToleranceTexts texts = toleranceTexts(worstCase(f, series, tolerances), modeOf(f));
    // With the series it comes from, as the first tab names the series.
    texts.resistorTolerance = std::string(series.name) + " (" + std::string(series.toleranceText) + ")";
    return texts;
}

}  // namespace core
