/*
 * Works out worst-case current figures for the main window's fields, a series and tolerances.
 * readResistance gives the exact circuit and resistance, and resistorOf picks the series value at
 * or above it. exactWorstCase then computes the spread, the extreme currents, the worst-case value
 * and the limit as rationals. worstCase turns these into doubles, and toleranceTexts formats them,
 * starting every figure at a dash and filling in as far as the reading gets. readTolerance checks
 * one typed percent; worstCaseValueLine formats the worst-case value alone for the command line.
 */
#include "core/tolerance.h"

#include "core/exactcircuit.h"
#include "core/exactfigures.h"
#include "core/exactseries.h"
#include "core/exactworstcase.h"
#include "core/safety.h"

namespace core {

namespace {

// Shown in place of every figure that cannot be worked out.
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
    // All exact rationals. percentAbove is relative to the circuit's asked current, and the three
    // optionals stay none when there is no worst-case value or no limit.
    exact::Rational ohms, nominal, percentAbove;
    exact::Spread spread;
    exact::Extremes extremes;
    std::optional<exact::Rational> safeOhms;
    std::optional<exact::Extremes> safe;
    std::optional<exact::Rational> limit;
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
    const auto spread = exact::spreadOf(c, tolerances, series);
    // A refused tolerance leaves no figures at all.
    if (!spread) return std::nullopt;
    ExactWorstCase w;
    w.ohms = ohms;
    w.spread = *spread;
    w.nominal = c.currentThrough(ohms);
    w.extremes = exact::extremesOf(c, ohms, *spread);
    // Example: a greatest current of 25,3 mA against 20 mA asked for gives (25,3/20 − 1)·100 =
    // 26,5 %. A greatest current below the asked one gives a negative value.
    w.percentAbove = (w.extremes.greatest / c.current - 1) * 100;
    w.safeOhms = exact::worstCaseValue(c, *spread, series);
    // The figures for the worst-case value exist only when the series has such a value.
    if (w.safeOhms) w.safe = exact::extremesOf(c, *w.safeOhms, *spread);
    w.limit = exact::currentLimitOf(tolerances);
    return w;
}

// Helpers that have nothing to say return empty text, and this skips it, so sentences are joined
// by single spaces with no stray gaps.
void addSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty()) return;
    if (!text.empty()) text += ' ';
    text += sentence;
}

std::string warningText(const ExactWorstCase& worst, const exact::Circuit& c) {
    std::string text;
    const exact::Extremes& e = worst.extremes;
    // Only a greatest current above the one asked for gets this opening sentence; the wording
    // names the LED type's current in LED-type mode.
    if (worst.percentAbove > 0)
        text = std::string("En yüksek akım, ") +
               (c.mode == Mode::LedType ? "LED tipinin akımının " : "istenen akımın ") +
               exact::percentText(worst.percentAbove) + " üzerinde.";
    // The dark and dim warnings exclude each other: a circuit that may stay dark is not also
    // called dim.
    if (e.mayStayDark())
        addSentence(text, "LED'ler yanmayabilir: en düşük beslemede " + exact::voltsText(worst.spread.lowestSupply, 4) +
                              " var, LED'ler " + exact::voltsText(e.greatestLedVoltage, 4) + " isteyebilir.");
    else
        addSentence(text, exact::dimWarning(e, c.current));
    addSentence(text, exact::brightWarning(e, c.current));
    addSentence(text, exact::limitWarning(e, worst.limit));
    // The worst-case value keeps the current within the one asked for; it
    // may leave too little at the least corner where the value the figures
    // are for does not.
    if (worst.safe && *worst.safeOhms != worst.ohms) {
        // Skipped when the chosen value is already dimmer than the band, which keeps the dim
        // warning from being said twice.
        if (!exact::dimmerThanBand(e, c.current))
            addSentence(text, exact::dimWarning(*worst.safe, c.current, exact::ohmsText(*worst.safeOhms, 3)));
        addSentence(text, exact::limitWarning(*worst.safe, worst.limit));
    }
    addSentence(text, exact::elementVoltageWarning(e.greatestDrop, e.rating));
    return text;
}

}  // namespace

// A NaN fails both comparisons and so is refused.
bool isAcceptedTolerance(double percent) { return percent >= 0 && percent <= kLargestTolerancePercent; }

ToleranceReading readTolerance(ToleranceInput input, std::string_view text) {
    const std::string range =
        "%0 ile %" + significantText(kLargestTolerancePercent, 2) + " arasında bir değer giriniz.";
    const std::string subject(subjectOf(input));
    // An empty text is refused with its own wording rather than read as zero.
    if (text.empty()) return {std::nullopt, subject + " boş: " + range};
    const auto value = exact::parse(text);
    // A lone comma is no number; "0" and "0," are 0 %.
    if (!value || text.find_first_of("0123456789") == std::string_view::npos)
        return {std::nullopt, subject + " bir sayı değil: " + range};
    // The bounds are checked on the exact value, so 50,0000001 is refused rather than rounded to
    // 50.
    if (*value < 0 || *value > static_cast<long long>(kLargestTolerancePercent)) {
        // The sign is written separately from the magnitude, so "-" comes after "%", as in "%-3".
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
    const exact::Extremes& e = w->extremes;
    const exact::Circuit& c = *reading.circuit;
    // Aggregate order must follow WorstCase's members exactly. The worst-case value starts as
    // none, and aboveLimit holds only when a limit is given and the greatest current exceeds it.
    WorstCase result{d(w->ohms),
                     d(w->spread.resistor),
                     d(w->nominal),
                     d(e.least),
                     d(e.greatest),
                     d(e.greatestPower),
                     e.rating,
                     d(w->percentAbove),
                     e.mayStayDark(),
                     d(w->spread.lowestSupply),
                     d(e.greatestLedVoltage),
                     d(w->spread.highestSupply),
                     d(e.leastDrop),
                     exact::dimmerThanBand(e, c.current),
                     exact::brighterThanBand(e, c.current),
                     w->limit && e.greatest > *w->limit,
                     std::nullopt};
    if (w->safe)
        result.worstCaseValue = WorstCaseValue{d(*w->safeOhms), d(w->safe->least), d(w->safe->greatest),
                                               d(w->safe->greatestPower), w->safe->rating};
    return result;
}

ToleranceTexts toleranceTexts(const CalculatorFields& f, const ResistorSeries& series,
                              const std::optional<Tolerances>& tolerances) {
    const std::string none(kNoFigure);
    // The series tolerance is a fraction, so 0,05 becomes ±%5. This text and the series name are
    // filled even when no figures follow.
    const std::string tolerance = exact::plusMinusText(exact::toleranceOf(series) * 100);
    // The warning starts empty; every other figure starts as the dash.
    ToleranceTexts texts{none, tolerance, std::string(series.name) + " (" + tolerance + ")",
                         none, none,      none,
                         none, none,      {},
                         none, none,      none,
                         none, none};
    const exact::Reading reading = exact::readResistance(f);
    // Without a resistor result the warning carries the outcome's text.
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
    // While a tolerance field is refused, only the resistor and its nominal current are shown, and
    // the warning stays empty.
    if (!tolerances) return texts;
    const auto w = exactWorstCase(*reading.circuit, *ohms, series, *tolerances);
    if (!w) return texts;
    const exact::Extremes& e = w->extremes;
    texts.least = milliamperesText(e.least);
    texts.greatest = milliamperesText(e.greatest);
    texts.greatestPower = exact::wattsText(e.greatestPower);
    texts.rating = neededRatingText(e.rating);
    texts.supplyRange = exact::voltageRangeText(w->spread.lowestSupply, w->spread.highestSupply);
    // The worst-case value's texts keep their dashes when the series has no such value.
    if (w->safe) {
        texts.safeResistor = exact::ohmsText(*w->safeOhms, series.digits);
        texts.safeCurrents = exact::currentRangeText(*w->safe);
        texts.safePower = exact::wattsText(w->safe->greatestPower);
        texts.safeRating = neededRatingText(w->safe->rating);
    }
    texts.warning = warningText(*w, *reading.circuit);
    return texts;
}

// Repeats the reading and the spread rather than calling worstCase, and returns empty text at the
// first step that fails.
std::string worstCaseValueLine(const CalculatorFields& f, const ResistorSeries& series, const Tolerances& tolerances) {
    const exact::Reading reading = exact::readResistance(f);
    if (!resistorOf(reading, series)) return {};
    const exact::Circuit& c = *reading.circuit;
    const auto spread = exact::spreadOf(c, tolerances, series);
    if (!spread) return {};
    const auto ohms = exact::worstCaseValue(c, *spread, series);
    if (!ohms) return {};
    const exact::Extremes e = exact::extremesOf(c, *ohms, *spread);
    return exact::worstCaseValueHead(c.current, *ohms, series) + " → " + exact::currentRangeText(e) + ", en çok " +
           exact::wattsText(e.greatestPower) + " — " + neededRatingText(e.rating);
}

}  // namespace core
