#include "core/tolerance.h"

#include "core/exactcircuit.h"
#include "core/exactfigures.h"
#include "core/exactseries.h"

namespace core {

namespace {

constexpr std::string_view kNoFigure = "—";

std::string_view subjectOf(ToleranceInput input) {
    return input == ToleranceInput::Supply ? "Besleme toleransı" : "LED gerilimi sapması";
}

std::string milliamperesText(const exact::Rational& amperes) {
    // Three digits with their zeros, so the three currents line up: 20,0
    // between 15,2 and 25,3. No current at all is a plain 0.
    if (amperes == 0) return "0 mA";
    return exact::milliamperesText(amperes, 3, TrailingZeros::Kept);
}

// The figures exactly, with the circuit's current asked for.
struct ExactWorstCase {
    exact::Rational ohms, resistorTolerance, nominal, least, greatest, greatestPower, percentAbove;
    exact::Rational leastSupply, greatestLedVoltage;
    std::optional<double> rating;
    bool mayStayDark;
};

// The resistor the figures are for: the series' value at or above the
// resistance, where the main window has a result.
std::optional<exact::Rational> resistorOf(const exact::Reading& reading, const ResistorSeries& series) {
    if (reading.outcome != ResultOutcome::Resistor) return std::nullopt;
    return exact::valueAtOrAbove(series, reading.ohms);
}

// The figures for a resistor of `ohms` from `series` in the circuit; none
// when a tolerance is not accepted.
std::optional<ExactWorstCase> exactWorstCase(const exact::Circuit& c, const exact::Rational& ohms,
                                             const ResistorSeries& series, const Tolerances& tolerances) {
    if (!isAcceptedTolerance(tolerances.supplyPercent) || !isAcceptedTolerance(tolerances.ledVoltagePercent))
        return std::nullopt;
    const exact::Rational s = exact::decimalOf(tolerances.supplyPercent) / 100;
    const exact::Rational v = exact::decimalOf(tolerances.ledVoltagePercent) / 100;
    const exact::Rational t = exact::toleranceOf(series);
    const exact::Rational leds = c.ledsVoltage();

    ExactWorstCase w;
    w.ohms = ohms;
    w.resistorTolerance = t;
    w.nominal = c.currentThrough(ohms);
    // Least: low supply, high LED voltage, high resistance. An LED with
    // less than its forward voltage across it passes (next to) no current.
    w.leastSupply = c.supply * (1 - s);
    w.greatestLedVoltage = leds * (1 + v);
    const exact::Rational leastDrop = w.leastSupply - w.greatestLedVoltage;
    w.mayStayDark = !(leastDrop > 0);
    w.least = w.mayStayDark ? exact::Rational(0) : leastDrop / (ohms * (1 + t));
    // Greatest: high supply, low LED voltage, low resistance; the power
    // drop² / R is greatest there too.
    const exact::Rational greatestDrop = c.supply * (1 + s) - leds * (1 - v);
    const exact::Rational leastOhms = ohms * (1 - t);
    w.greatest = greatestDrop / leastOhms;
    w.greatestPower = greatestDrop * greatestDrop / leastOhms;
    w.rating = exact::powerRatingFor(w.greatestPower);
    w.percentAbove = (w.greatest / c.current - 1) * 100;
    return w;
}

std::string warningText(const ExactWorstCase& worst, Mode mode) {
    std::string text;
    if (worst.percentAbove > 0)
        text = std::string("En yüksek akım, ") + (mode == Mode::LedType ? "LED tipinin akımının " : "istenen akımın ") +
               exact::percentText(worst.percentAbove) + " üzerinde.";
    if (worst.mayStayDark)
        text += std::string(text.empty() ? "" : " ") + "LED'ler yanmayabilir: en düşük beslemede " +
                exact::voltsText(worst.leastSupply, 4) + " var, LED'ler " +
                exact::voltsText(worst.greatestLedVoltage, 4) + " isteyebilir.";
    return text;
}

}  // namespace

bool isAcceptedTolerance(double percent) { return percent >= 0 && percent <= kLargestTolerancePercent; }

ToleranceReading readTolerance(ToleranceInput input, std::string_view text) {
    const std::string range =
        "%0 ile %" + significantText(kLargestTolerancePercent, 2) + " arasında bir değer giriniz.";
    const std::string subject(subjectOf(input));
    if (text.empty()) return {std::nullopt, subject + " boş: " + range};
    const auto value = exact::parse(text);
    // A lone comma is no number; "0" and "0," are 0 %.
    if (!value || text.find_first_of("0123456789") == std::string_view::npos)
        return {std::nullopt, subject + " bir sayı değil: " + range};
    if (*value < 0 || *value > static_cast<long long>(kLargestTolerancePercent)) {
        const exact::Rational magnitude = *value < 0 ? exact::Rational(-*value) : *value;
        return {std::nullopt,
                subject + " %" + (*value < 0 ? "-" : "") + exact::significantText(magnitude, 15) + " olamaz: " + range};
    }
    return {exact::toDouble(*value), {}};
}

std::optional<WorstCase> worstCase(const CalculatorFields& f, const ResistorSeries& series,
                                   const Tolerances& tolerances) {
    const exact::Reading reading = exact::readResistance(f);
    const auto ohms = resistorOf(reading, series);
    if (!ohms) return std::nullopt;
    const auto w = exactWorstCase(*reading.circuit, *ohms, series, tolerances);
    if (!w) return std::nullopt;
    const auto d = [](const exact::Rational& value) { return exact::toDouble(value); };
    return WorstCase{d(w->ohms),        d(w->resistorTolerance), d(w->nominal),
                     d(w->least),       d(w->greatest),          d(w->greatestPower),
                     w->rating,         d(w->percentAbove),      w->mayStayDark,
                     d(w->leastSupply), d(w->greatestLedVoltage)};
}

ToleranceTexts toleranceTexts(const CalculatorFields& f, const ResistorSeries& series,
                              const std::optional<Tolerances>& tolerances) {
    const std::string none(kNoFigure);
    const std::string tolerance = exact::plusMinusText(exact::toleranceOf(series) * 100);
    ToleranceTexts texts{none, tolerance, std::string(series.name) + " (" + tolerance + ")", none, none, none, none,
                         none, {}};
    const exact::Reading reading = exact::readResistance(f);
    if (reading.outcome != ResultOutcome::Resistor) {
        texts.warning = outcomeText(reading.outcome);
        return texts;
    }
    const auto ohms = resistorOf(reading, series);
    if (!ohms) {
        texts.warning = exact::kNoStandardValue;
        return texts;
    }
    texts.resistor = exact::ohmsText(*ohms, 3);
    texts.nominal = milliamperesText(reading.circuit->currentThrough(*ohms));
    if (!tolerances) return texts;
    const auto w = exactWorstCase(*reading.circuit, *ohms, series, *tolerances);
    if (!w) return texts;
    texts.least = milliamperesText(w->least);
    texts.greatest = milliamperesText(w->greatest);
    texts.greatestPower = exact::wattsText(w->greatestPower);
    texts.rating = neededRatingText(w->rating);
    texts.warning = warningText(*w, reading.circuit->mode);
    return texts;
}

}  // namespace core
