/*
 * Turns a request and one supply text into a Row the report can print. typedFields fills the
 * window's fields, and calculate runs the check tick and then, if still enabled, the calculation
 * tick on them. Only a row with a resistor then gains advice, standard-series details, tolerance
 * figures and a string plan, each only when the request asks for it. The outcome helpers map
 * core::ResultOutcome onto the command line's coarser Outcome, its JSON name and an exit status,
 * and exitStatus folds the rows into one status as they come.
 */
#include "cli/calculation.h"

#include "cli/windowtexts.h"
#include "core/advice.h"
#include "core/mode.h"

#include <variant>

namespace cli {

namespace {

// The advice as the window's tool tip has it, without its pointer to the
// details window: a terminal has no F2.
std::vector<std::string> adviceLines(const std::string& advice) {
    // Splitting first lets the hint be compared as a whole line, and it is dropped only when it is
    // the last line.
    std::vector<std::string> result = lines(advice);
    if (!result.empty() && result.back() == core::kDetailsHint) result.pop_back();
    return result;
}

}  // namespace

// A line end closes its line, so "a\nb\n" gives "a" and "b" with no empty third line, while
// "a\n\nb" keeps the empty middle one; an empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, and substr then takes the rest of the text however large
        // the difference comes out.
        result.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

const core::ResistorSeries& planSeries(const Request& request) { return request.series ? *request.series : core::E24; }

std::string_view outcomeName(core::ResultOutcome result) {
    // MissingInputs and NoMode share one name, while InvalidValues leaves the switch for the final
    // return, as does any value not listed.
    switch (result) {
        case core::ResultOutcome::Resistor:
            return "resistor";
        case core::ResultOutcome::NoLedDriven:
            return "no-resistor";
        case core::ResultOutcome::NoVoltageLeft:
            return "no-voltage-left";
        case core::ResultOutcome::SupplyTooLow:
            return "supply-too-low";
        case core::ResultOutcome::ZeroCurrent:
            return "zero-current";
        case core::ResultOutcome::BeyondRange:
            return "beyond-range";
        case core::ResultOutcome::MissingInputs:
        case core::ResultOutcome::NoMode:
            return "missing-inputs";
        case core::ResultOutcome::InvalidValues:
            break;
    }
    return "invalid-values";
}

Outcome outcomeOf(core::ResultOutcome result) {
    // Both ways of having no voltage left become NoVoltageLeft; ZeroCurrent, BeyondRange, the
    // missing-input cases and InvalidValues fall to Invalid.
    switch (result) {
        case core::ResultOutcome::Resistor:
            return Outcome::Resistor;
        case core::ResultOutcome::NoLedDriven:
            return Outcome::NoResistor;
        case core::ResultOutcome::NoVoltageLeft:
        case core::ResultOutcome::SupplyTooLow:
            return Outcome::NoVoltageLeft;
        default:
            return Outcome::Invalid;
    }
}

int rowStatus(const Row& row) {
    // Invalid and Refused leave the switch and reach the return of 2.
    switch (row.outcome) {
        case Outcome::Resistor:
            return 0;
        case Outcome::NoResistor:
            return 1;
        case Outcome::NoVoltageLeft:
            return 3;
        case Outcome::Invalid:
        case Outcome::Refused:
            break;
    }
    return 2;
}

// Checking 2, 3 and 1 in turn ranks them, so a run at 1 that meets a row of 3 becomes 3, and 0
// holds only while both are 0.
int exitStatus(int status, const Row& row) {
    // A row that failed outweighs the rest, then one without voltage for
    // its resistor, then one that needs none.
    for (int weightiest : {2, 3, 1})
        if (status == weightiest || rowStatus(row) == weightiest) return weightiest;
    return 0;
}

std::string whyNot(const Row& row) {
    // A refused plan already carries its reason in planText.
    if (row.outcome == Outcome::Refused) return row.planText;
    if (row.result == core::ResultOutcome::InvalidValues) return invalidValuesText();
    return std::string(core::outcomeText(row.result));
}

core::CalculatorFields typedFields(const Request& request, const std::string& supply) {
    const std::string type = request.type ? std::string(request.type->text) : std::string();
    return core::fieldsWith(request.mode, {request.current, request.ledVoltage, type, request.count, supply});
}

Row calculate(const Request& request, const std::string& supply) {
    Row row;
    row.standardSeries = request.series;
    row.fields = typedFields(request, supply);
    // The count field of the mode typed in (one radio box is always set).
    const auto count = core::inputFieldsOf(core::modeOf(row.fields)).count;
    // `count` points at a member of the fields, so the same expression reads the typed text here
    // and the checked one after the tick.
    row.typedCount = row.fields.*count;
    // The outcome is judged on the fields as typed, before either tick.
    row.result = core::resultOutcome(row.fields);
    row.outcome = outcomeOf(row.result);
    row.safetyNote = core::touchSafetyNoteFor(row.fields);
    // When the check tick fails, the row keeps that outcome but gets no lowered count, calculation
    // or details.
    if (!core::checkTick(row.fields)) return row;
    row.countLowered = row.fields.*count != row.typedCount;
    // The check tick may have turned the calculation off; the fields then stay as the check left
    // them.
    if (row.fields.Timer1Enabled) core::calculationTick(row.fields);
    if (row.outcome != Outcome::Resistor) return row;
    row.advice = adviceLines(row.fields.advice);
    if (request.series) {
        row.standard = core::standardDetails(row.fields, *request.series);
        row.tolerances = request.tolerances;
        row.worst = core::worstCase(row.fields, *request.series, request.tolerances);
        row.toleranceTexts = core::toleranceTexts(row.fields, *request.series, request.tolerances);
        row.preset = request.preset;
        row.worstCaseValueLine = core::worstCaseValueLine(row.fields, *request.series, request.tolerances);
    }
    if (request.strings) {
        // The plan uses the requested series, or E24 when none was asked for.
        row.plan = core::planStrings(row.fields, *request.strings, planSeries(request));
        row.planText = core::planText(*row.plan);
        const auto* none = std::get_if<core::NoPlan>(&*row.plan);
        // A count per string the user chose and the supply cannot take is
        // a wrong input; any other missing plan is the plan's answer.
        if (none &&
            (none->reason == core::NoPlanReason::EmptyString || none->reason == core::NoPlanReason::StringTooLong))
            row.outcome = Outcome::Refused;
    }
    return row;
}

}  // namespace cli
