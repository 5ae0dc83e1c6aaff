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

namespace cli {

enum class Outcome {
    Resistor,    // the nine results are written
    NoResistor,  // "Dirence Gerek Yok": the supply drives no LED
    Invalid,     // the ticks cannot work with these inputs
    Refused,     // the LEDs per string asked for do not fit this supply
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
    // The plan for the total asked for, with its text, when asked for.
    std::optional<core::StringPlanOutcome> plan;
    std::string planText;
    Outcome outcome = Outcome::Invalid;
};

// A text of several lines as its lines, without their line ends.
std::vector<std::string> lines(const std::string& text);

// The series of a request's string plan: the one asked for, else E24.
const core::ResistorSeries& planSeries(const Request& request);

// The fields as the window holds them with the request's inputs typed in
// for one supply, before any tick.
core::CalculatorFields typedFields(const Request& request, const std::string& supply);

Row calculate(const Request& request, const std::string& supply);

}  // namespace cli
