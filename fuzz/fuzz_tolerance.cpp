// The worst case of the Tolerans tab for the main window's inputs of
// either mode, a series, and the tab's tolerances (now and then beyond
// what it accepts, with a supply range and a current limit now and then),
// and the reading of a tolerance field's text.
//
// The figures are checked against the eight corners worked out exactly
// from the texts' values: the least and greatest current, the greatest
// power and its rating, the band and the limit, and the worst-case value as
// the smallest of the series whose greatest current stays at or below the
// one asked for. The texts read back as their figures, and lie in the
// window's faces.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/resistance.h"
#include "core/tolerance.h"
#include "fuzz/circuit_reference.h"
#include "fuzz/oracle.h"

namespace {

using oracle::Rational;
using oracle::require;

// The exact text every figure field must show when there is no figure to give; the checks below
// compare against it with ==, so any other placeholder fails.
constexpr std::string_view kNoFigure = "—";

// Passes only when the text reads as a number in the given unit and that number rounds to the
// exact value at the given digits; a text that does not read at all fails instead of passing.
bool shownRounds(const std::string& text, std::string_view unit, const Rational& value, int digits) {
    const auto shown = oracle::shownNumber(text, unit);
    return shown && oracle::roundsTo(*shown, value, digits);
}

// "a–b mA" (or "a V" for one voltage, as a range that is one).
bool rangeRounds(const std::string& text, std::string_view unit, const Rational& low, const Rational& high,
                 int digits) {
    // Without a dash the text passes only when both ends are equal, so a lone "12 V" stands for
    // the range from 12 V to 12 V.
    const std::size_t dash = text.find("–");
    if (dash == std::string::npos) return low == high && shownRounds(text, unit, low, digits);
    // The low end is written without its unit, as in "5–7 mA", so the unit is appended to let
    // shownRounds read "5 mA" the same way as the high end.
    const std::string lowText = text.substr(0, dash) + std::string(unit);
    return shownRounds(lowText, unit, low, digits) &&
           shownRounds(text.substr(dash + std::string("–").size()), unit, high, digits);
}

// Reads a tolerance text that is either a decimal from the oracle or up to 12 arbitrary bytes. It
// is checked against an independent exact reading: the text must be accepted exactly when that
// reading has a value, the text holds a digit, and the value lies in 0 to 50 inclusive.
void checkReading(FuzzedDataProvider& p) {
    const auto input = p.ConsumeBool() ? core::ToleranceInput::Supply : core::ToleranceInput::LedVoltage;
    const std::string text = p.ConsumeBool() ? oracle::decimalText(p, 4) : p.ConsumeRandomLengthString(12);
    const core::ToleranceReading reading = core::readTolerance(input, text);
    const auto value = oracle::exactValue(text);
    // A value alone is not enough; the text must also contain a digit. Both ends count as inside,
    // so "0" and "50" must be accepted and "50,1" refused.
    const bool accepted = value && text.find_first_of("0123456789") != std::string::npos && *value >= 0 && *value <= 50;
    require(reading.percent.has_value() == accepted, "a tolerance text accepted beyond 0 ... 50 % or refused within",
            text);
    // The percent and the refusal exclude each other: an accepted text has a percent and an empty
    // refusal, and a refused one has a refusal and no percent.
    require(reading.refusal.empty() == accepted, "a refusal beside a percent, or none without", text);
    require(oracle::inFaces(reading.refusal), "a tolerance refusal lies outside the faces", text);
    // Compared only when accepted, since the percent is absent otherwise.
    if (accepted) require(oracle::nearDouble(*reading.percent, *value), "a percent is not its text's value", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider p(data, size);
    const oracle::CircuitInput in = oracle::consumeCircuit(p, true);
    // The index stays within 0 to size − 1, so the series list must hold at least one series.
    const core::ResistorSeries& series =
        *core::AllResistorSeries[p.ConsumeIntegralInRange<std::size_t>(0, core::AllResistorSeries.size() - 1)];
    const oracle::ToleranceInput tol = oracle::consumeTolerances(p);
    // False only when the draw is 0, so the path where a tolerance field is refused and the texts
    // get no tolerances is still exercised now and then.
    const bool withTolerances = p.ConsumeIntegralInRange(0, 7) != 0;
    // A description of every drawn input, handed to each require so that a failure prints what led
    // to it.
    const std::string t = in.describe() + "; " + std::string(series.name) + ", ±" +
                          std::to_string(tol.tolerances.supplyPercent) + " % supply, ±" +
                          std::to_string(tol.tolerances.ledVoltagePercent) + " % LEDs" +
                          (tol.lowestSupply ? ", a range" : "") + (tol.limit ? ", a limit" : "");

    // worstCase always gets the drawn tolerances, but toleranceTexts gets them only when
    // withTolerances holds, so the worst-case figures are checked even on runs whose texts must
    // show none.
    const auto worst = core::worstCase(in.fields, series, tol.tolerances);
    const core::ToleranceTexts texts = core::toleranceTexts(
        in.fields, series, withTolerances ? std::optional<core::Tolerances>(tol.tolerances) : std::nullopt);
    const std::string line = core::worstCaseValueLine(in.fields, series, tol.tolerances);

    // All fourteen tab texts plus the worst-case line; each must stay on one line and be drawable
    // by the faces.
    const std::string* all[] = {
        &texts.resistor,     &texts.resistorTolerance, &texts.seriesTolerance, &texts.least,      &texts.nominal,
        &texts.greatest,     &texts.greatestPower,     &texts.rating,          &texts.warning,    &texts.supplyRange,
        &texts.safeResistor, &texts.safeCurrents,      &texts.safePower,       &texts.safeRating, &line};
    for (const std::string* text : all)
        require(text->find('\n') == std::string::npos && oracle::inFaces(*text),
                "a text of the tab breaks a line or lies outside the faces", t);
    require(texts.resistorTolerance == series.toleranceText, "the resistor's tolerance is not the series'", t);
    require(texts.seriesTolerance == std::string(series.name) + " (" + std::string(series.toleranceText) + ")",
            "the series' tolerance text", t);
    // The reading check draws its bytes last, so it never shifts the bytes the circuit, series and
    // tolerances were drawn from.
    if (p.ConsumeBool()) checkReading(p);

    const core::ResultOutcome outcome = core::resultOutcome(in.fields);
    const std::vector<Rational>& values = oracle::seriesValues(series);
    // Starting past the end means "no resistor"; only the Resistor outcome moves it.
    std::size_t i = values.size();
    Rational drop, ledsVoltage;
    // The drop is the supply less count × LED voltage, and the resistor is the first series value
    // at or above drop / current. Example: 12 V, three LEDs at 3 V and 0,02 A give a drop of 3 V
    // and a need of 150 Ω.
    if (outcome == core::ResultOutcome::Resistor) {
        require(in.supply && in.ledVoltage && in.current && in.count, "a result for texts that are no number", t);
        require(*in.ledVoltage > 0, "a result for an LED voltage not above 0", t);
        const std::int64_t count = oracle::countOfFigures(in);
        ledsVoltage = count * *in.ledVoltage;
        drop = *in.supply - ledsVoltage;
        require(drop > 0 && *in.current > 0, "a result where no voltage is left or no current asked for", t);
        i = oracle::indexAtOrAbove(values, drop / *in.current);
    }
    const bool resistor = i < values.size();
    // With the Resistor outcome, getting here means the needed resistance is above every series
    // value, so the warning must be that fixed text; any other outcome must show its own outcome
    // text.
    if (!resistor) {
        require(!worst && line.empty(), "a worst case without a resistor", t);
        for (const std::string* text : {&texts.resistor, &texts.least, &texts.nominal, &texts.greatest,
                                        &texts.greatestPower, &texts.rating, &texts.safeResistor})
            require(*text == kNoFigure, "a figure without a resistor", t);
        require(texts.warning == (outcome == core::ResultOutcome::Resistor
                                      ? std::string("Standart değer yok: gereken direnç 10 MΩ'un üzerinde.")
                                      : std::string(core::outcomeText(outcome))),
                "no resistor, and the warning does not say why", t);
        return 0;
    }
    const Rational& ohms = values[i];
    require(texts.resistor.ends_with(" Ω") || texts.resistor.ends_with("kΩ") || texts.resistor.ends_with("MΩ"),
            "the resistor's text has no unit", t);
    // Example: a 3 V drop across 150 Ω gives 0,02 A, shown as 20 mA to three digits.
    require(shownRounds(texts.nominal, " mA", drop / ohms * 1000, 3), "the nominal current's text", t);

    // The exact supply bounds and LED spread for the drawn tolerances, or none when they are not
    // accepted; a worst case must exist exactly when this does.
    const std::optional<oracle::ExactSpread> spread = oracle::spreadOf(tol, *in.supply);
    require(worst.has_value() == spread.has_value(), "a worst case for tolerances not accepted, or none for these", t);
    // As a bool comparison this means a non-empty line needs a spread; an empty line is allowed
    // either way.
    require(!line.empty() <= spread.has_value(), "a worst-case line for tolerances not accepted", t);
    if (!spread) {
        for (const std::string* text : {&texts.least, &texts.greatest, &texts.greatestPower, &texts.safeResistor})
            require(*text == kNoFigure, "a worst-case figure for tolerances not accepted", t);
        return 0;
    }

    const Rational resistorSpread = oracle::toleranceOfSeries(series);
    const Rational& asked = *in.current;
    // The eight corners combine the lowest and highest supply, the LED voltage moved by its spread
    // both ways, and the resistor moved by its series tolerance both ways.
    const oracle::Corners c = oracle::cornersOf(spread->lowestSupply, spread->highestSupply, ledsVoltage,
                                                spread->ledSpread, ohms, resistorSpread);
    // Each double from the core is compared with the exact rational it should approximate.
    const auto near = [&t](double got, const Rational& want, const char* what) {
        require(oracle::nearDouble(got, want), what, t);
    };
    const core::WorstCase& w = *worst;
    near(w.ohms, ohms, "the worst case's resistor is not the series' value at or above the resistance");
    near(w.resistorTolerance, resistorSpread, "the resistor's tolerance");
    near(w.nominal, drop / ohms, "the nominal current");
    near(w.least, c.least, "the least current is not the least of the eight corners");
    near(w.greatest, c.greatest, "the greatest current is not the greatest of the eight corners");
    near(w.greatestPower, c.greatestPower, "the greatest power is not the greatest of the eight corners");
    require(w.rating == oracle::ratingFor(c.greatestPower), "the rating is not for the greatest power", t);
    // Example: greatest 0,022 A against 0,02 A asked gives (1,1 − 1) × 100 = 10 %.
    near(w.percentAbove, (c.greatest / asked - 1) * 100, "the percent above the current asked for");
    require(w.mayStayDark == !(c.leastDrop > 0), "dark where a voltage is left at every corner, or not where none", t);
    near(w.leastSupply, spread->lowestSupply, "the lowest supply");
    near(w.greatestSupply, spread->highestSupply, "the highest supply");
    near(w.greatestLedVoltage, ledsVoltage * (1 + spread->ledSpread), "the LEDs' greatest voltage");
    near(w.leastDrop, c.leastDrop, "the least drop");
    // The band runs from half to one and a half times the current asked for, compared by
    // cross-multiplying so the rationals stay exact. For 20 mA asked, dimmer means under 10 mA and
    // brighter means over 30 mA.
    require(w.dimmerThanBand == (c.least * 2 < asked), "dimmer than the band", t);
    require(w.brighterThanBand == (c.greatest * 2 > asked * 3), "brighter than the band", t);
    // Without a limit, aboveLimit must be false whatever the current.
    require(w.aboveLimit == (tol.limit && c.greatest > *tol.limit), "above the limit", t);

    // The worst-case value: the smallest whose greatest current stays at
    // or below the one asked for.
    // The greatest current falls as the resistance grows, so the first
    // value that keeps it is found by halving.
    std::optional<std::size_t> safe;
    // The search runs only when some voltage is left at the greatest-drop corner; otherwise there
    // is no worst-case value.
    if (c.greatestDrop > 0) {
        // Recomputes all eight corners with the candidate in place of the chosen resistor.
        const auto keeps = [&](const Rational& value) {
            return oracle::cornersOf(spread->lowestSupply, spread->highestSupply, ledsVoltage, spread->ledSpread, value,
                                     resistorSpread)
                       .greatest <= asked;
        };
        // partition_point returns the first value that keeps the current; end means no value in
        // the series keeps it.
        const auto first =
            std::partition_point(values.begin(), values.end(), [&](const Rational& value) { return !keeps(value); });
        if (first != values.end()) safe = static_cast<std::size_t>(first - values.begin());
    }
    require(w.worstCaseValue.has_value() == safe.has_value(), "a worst-case value where there is none, or none", t);
    require(line.empty() != safe.has_value(), "a worst-case line without its value, or none with it", t);
    if (safe) {
        const oracle::Corners s = oracle::cornersOf(spread->lowestSupply, spread->highestSupply, ledsVoltage,
                                                    spread->ledSpread, values[*safe], resistorSpread);
        near(w.worstCaseValue->ohms, values[*safe], "the worst-case value is not the smallest that keeps the current");
        near(w.worstCaseValue->least, s.least, "the worst-case value's least current");
        near(w.worstCaseValue->greatest, s.greatest, "the worst-case value's greatest current");
        near(w.worstCaseValue->greatestPower, s.greatestPower, "the worst-case value's greatest power");
        require(w.worstCaseValue->rating == oracle::ratingFor(s.greatestPower), "the worst-case value's rating", t);
    }

    // A refused tolerance field leaves the texts without tolerances, so their worst-case figures
    // must be the dash. The worst case checked above used the tolerances and is not affected.
    if (!withTolerances) {
        for (const std::string* text : {&texts.least, &texts.greatest, &texts.greatestPower, &texts.safeResistor})
            require(*text == kNoFigure, "a worst-case figure while a tolerance field is refused", t);
        return 0;
    }
    const auto current = [](const Rational& amperes) -> Rational { return amperes * 1000; };
    // A least current of zero must read exactly "0 mA" instead of going through the rounding
    // check.
    require(c.least == 0 ? texts.least == "0 mA" : shownRounds(texts.least, " mA", current(c.least), 3),
            "the least current's text", t);
    require(shownRounds(texts.greatest, " mA", current(c.greatest), 3), "the greatest current's text", t);
    // A greatest power of zero passes whatever its text shows.
    require(c.greatestPower == 0 || shownRounds(texts.greatestPower, " W", c.greatestPower, 2),
            "the greatest power's text", t);
    // A supply range whose ends are equal may be a single voltage, as rangeRounds allows.
    require(rangeRounds(texts.supplyRange, " V", spread->lowestSupply, spread->highestSupply, 4),
            "the supply range's text", t);
    // The worst-case value's text is the dash exactly when no series value keeps the current.
    require((texts.safeResistor == kNoFigure) != safe.has_value(), "a worst-case value's text", t);
    if (safe) {
        const oracle::Corners s = oracle::cornersOf(spread->lowestSupply, spread->highestSupply, ledsVoltage,
                                                    spread->ledSpread, values[*safe], resistorSpread);
        // With a least current of zero, only the "0–" opening of the range is checked.
        require(s.least == 0 ? texts.safeCurrents.starts_with("0–")
                             : rangeRounds(texts.safeCurrents, " mA", current(s.least), current(s.greatest), 3),
                "the worst-case value's currents' text", t);
    }
    return 0;
}
