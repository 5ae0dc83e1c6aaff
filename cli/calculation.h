// One supply of a request through the window's two ticks, as the window
// runs them once the user has typed the inputs: the check tick first (it
// may lower the count), then the calculation tick if the check left the
// calculation on.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"
#include "core/calculator.h"
#include "core/ledstrings.h"
#include "core/standarddetails.h"
#include "core/tolerance.h"

#include <optional>

#include "core/resistance.h"

namespace cli {

enum class Outcome {
    Resistor,       // the nine results are written, with a resistance above 0 Ω
    NoResistor,     // "Dirence Gerek Yok": the supply drives no LED
    NoVoltageLeft,  // the LEDs take the whole supply or more: no resistor fits
    Invalid,        // the ticks cannot work with these inputs
    Refused,        // the LEDs per string asked for do not fit this supply
};

struct Row {
    core::CalculatorFields fields;  // as the window's fields are after the two ticks
    std::string typedCount;         // the count as given, before the check tick
    bool countLowered = false;
    std::vector<std::string> advice;                       // the ohm field's advice, one line a series
    const core::ResistorSeries* standardSeries = nullptr;  // the series asked for, if any
    std::optional<core::StandardDetails> standard;         // in that series, with a resistor only
    // With the standard values: the current within the tolerances.
    core::Tolerances tolerances;
    std::optional<core::WorstCase> worst;
    std::optional<core::ToleranceTexts> toleranceTexts;
    const core::SupplyPreset* preset = nullptr;  // the known supply of the range, if named
    std::string worstCaseValueLine;              // empty without a worst-case value
    // The plan for the total asked for, with its text, when asked for.
    std::optional<core::StringPlanOutcome> plan;
    std::string planText;
    // The touch-safety note when the supply lies above 60 V, else empty.
    std::string_view safetyNote;
    // What the window shows for these inputs, and why there is no resistor.
    core::ResultOutcome result = core::ResultOutcome::InvalidValues;
    Outcome outcome = Outcome::Invalid;
};

// What the command line makes of the window's outcome (a refused plan
// comes on top of it).
Outcome outcomeOf(core::ResultOutcome result);

// The outcome's name in JSON: "resistor", "no-resistor", "no-voltage-left" ...
std::string_view outcomeName(core::ResultOutcome result);

// The exit status a row gives on its own: 2 when it cannot be worked out
// or its plan is refused, 3 when the LEDs leave no voltage for a
// resistor, 1 when the supply drives no LED, else 0.
int rowStatus(const Row& row);

// The exit status of a run whose rows so far gave `status` and then
// `row`: the first of 2, 3 and 1 that any row gave, else 0.
int exitStatus(int status, const Row& row);

// Why a row failed or has no resistor, in Turkish: the plan's reason for
// a refused plan, the window's request for valid values, or the reason
// the details window gives; empty for a row with a resistor.
std::string whyNot(const Row& row);

// A text of several lines as its lines, without their line ends.
std::vector<std::string> lines(const std::string& text);

// The series of a request's string plan: the one asked for, else E24.
const core::ResistorSeries& planSeries(const Request& request);

// The fields as the window holds them with the request's inputs typed in
// for one supply, before any tick.
core::CalculatorFields typedFields(const Request& request, const std::string& supply);

Row calculate(const Request& request, const std::string& supply);

}  // namespace cli
