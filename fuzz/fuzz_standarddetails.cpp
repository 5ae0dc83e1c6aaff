// The details window's first tab for the main window's inputs of either
// mode (a count, now and then above what the supply allows, and now and
// then texts that are no number) and a series.
//
// With a result, the values shown are checked against the exact values of
// the texts: the one above is the smallest of the series at or above the
// resistance, the one below the largest under it, the two adjacent in the
// series; each gives the current, powers and share its value does, the
// one below more current than asked for and the one above not, and the
// note says so. Without a result there are no values and a reason. Every
// text is in the window's faces.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/resistance.h"
#include "core/safety.h"
#include "core/standarddetails.h"
#include "fuzz/circuit_reference.h"
#include "fuzz/oracle.h"

namespace {

using oracle::Integer;
using oracle::Rational;
using oracle::require;

// The bands of a code: figures, multiplier and, but for E6, a tolerance.
std::size_t bandsOf(const core::ResistorSeries& series) {
    return static_cast<std::size_t>(series.digits) + 1 + (series.tolerance < 0.2 ? 1 : 0);
}

void checkValue(const core::StandardValueDetails& d, const Rational& ohms, const Rational& drop,
                const Rational& ledsVoltage, const Rational& supply, const Rational& asked,
                const core::ResistorSeries& series, const std::string& t) {
    require(oracle::nearDouble(d.ohms, ohms), "a value is not the series' value next to the resistance", t);
    const Rational current = drop / ohms;
    require(oracle::nearDouble(d.split.point.current, current), "a value's current is not what it gives", t);
    require(oracle::nearDouble(d.split.point.power, current * drop), "a value's power is not drop × current", t);
    require(d.split.point.rating == oracle::ratingFor(current * drop), "a value's rating", t);
    require(oracle::nearDouble(d.split.ledPower, ledsVoltage * current), "a value's LED power", t);
    require(oracle::nearDouble(d.split.supplyPower, supply * current), "a value's supply power", t);
    require(oracle::nearDouble(d.split.ledShare, ledsVoltage / supply), "a value's LED share", t);
    require(d.aboveAskedCurrent == (current > asked), "a value's more current than asked is not its current's", t);
    require(d.code.count == bandsOf(series), "a value's colour code has another number of bands", t);

    for (const std::string* text : {&d.ohmsText, &d.bandsText, &d.currentText, &d.powerText, &d.ratingText,
                                    &d.ledPowerText, &d.supplyPowerText, &d.shareText})
        require(!text->empty() && text->find('\n') == std::string::npos && oracle::inFaces(*text),
                "a value's text is empty, breaks a line or lies outside the faces", t);
    // At three digits, or more to tell a current above the one asked for
    // from it: either way within half a unit of the third.
    const auto shown = oracle::shownNumber(d.currentText, " mA");
    require(shown && oracle::roundsTo(*shown, current * 1000, 3), "a value's current text is not its current", t);
    const auto watts = oracle::shownNumber(d.powerText, " W");
    require(watts && oracle::roundsTo(*watts, current * drop, 2), "a value's power text is not its power", t);
    require(d.shareText.starts_with("%"), "a share without its percent sign first", t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider p(data, size);
    const oracle::CircuitInput in = oracle::consumeCircuit(p, true);
    const core::ResistorSeries& series =
        *core::AllResistorSeries[p.ConsumeIntegralInRange<std::size_t>(0, core::AllResistorSeries.size() - 1)];
    const std::string t = in.describe() + "; " + std::string(series.name);

    const core::StandardDetails d = core::standardDetails(in.fields, series);
    for (const std::string* text : {&d.noResult, &d.inputsText, &d.currentNote, &d.safetyNote})
        require(oracle::inFaces(*text), "a text of the tab lies outside the faces", t);
    require(d.outcome == core::resultOutcome(in.fields), "the tab's outcome is not the main window's", t);
    const bool numbers = in.supply && in.ledVoltage && in.current && in.count;
    // The note goes with the inputs read as numbers, the count a whole one.
    const std::string& countText =
        core::modeOf(in.fields) == core::Mode::KnownValues ? in.fields.LEDs : in.fields.Ledss;
    if (numbers && oracle::readIntegerText(countText))
        require(d.safetyNote.empty() == !(*in.supply > static_cast<long long>(core::kTouchSafeVolts)),
                "the touch-safety note does not follow the supply", t);

    if (d.outcome != core::ResultOutcome::Resistor) {
        require(!d.above && !d.below && !d.noResult.empty() && d.currentNote.empty(),
                "figures, or no reason, without a result", t);
        return 0;
    }
    require(numbers, "a result for inputs that are not all numbers", t);
    require(*in.ledVoltage > 0, "a result for an LED voltage not above 0", t);
    const std::int64_t count = oracle::countOfFigures(in);
    const Rational ledsVoltage = count * *in.ledVoltage;
    const Rational drop = *in.supply - ledsVoltage;
    require(drop > 0 && *in.current > 0, "a result where no voltage is left or no current asked for", t);
    require(d.inputsText.find("; " + std::to_string(count) + " LED seri, ") != std::string::npos,
            "the inputs do not name the count the figures use", t);
    const Rational resistance = drop / *in.current;

    const std::vector<Rational>& values = oracle::seriesValues(series);
    const std::size_t i = oracle::indexAtOrAbove(values, resistance);
    require(d.above.has_value() == (i < values.size()), "a value above where there is none, or none where there is", t);
    require(d.below.has_value() == (i > 0 && i < values.size()),
            "a value below where there is none, or none where there is", t);
    require(d.noResult.empty() == d.above.has_value(), "a reason beside a value above, or none without", t);
    if (d.above) {
        require(values[i] >= resistance, "the value above lies below the resistance", t);
        checkValue(*d.above, values[i], drop, ledsVoltage, *in.supply, *in.current, series, t);
        require(!d.above->aboveAskedCurrent, "the value above gives more current than asked for", t);
    }
    if (d.below) {
        require(values[i - 1] < resistance, "the value below is not below the resistance", t);
        checkValue(*d.below, values[i - 1], drop, ledsVoltage, *in.supply, *in.current, series, t);
        require(d.below->aboveAskedCurrent, "the value below gives no more current than asked for", t);
        require(d.currentNote.starts_with("Alttaki değer istenenden ("), "the one below's more current unnoted", t);
        const std::size_t open = d.currentNote.find('('), close = d.currentNote.find(')');
        const std::string asked = d.currentNote.substr(open + 1, close - open - 1);
        require(d.below->currentText != asked, "the one below's current reads as the one asked for", t);
    } else {
        require(d.currentNote.empty(), "a note of more current without a value that gives it", t);
    }
    return 0;
}
