#include "cli/run.h"

#include <variant>

#include "cli/calculation.h"
#include "cli/report.h"
#include "cli/windowtexts.h"

namespace cli {

namespace {

// The inputs behind a row the ticks could not work with, named by option.
std::string invalidInputs(const Request& request, const std::string& supply) {
    std::string text = "--supply " + inQuotes(supply);
    if (request.mode == core::Mode::KnownValues)
        text += ", --led-voltage " + inQuotes(request.ledVoltage) + ", --current " + inQuotes(request.current);
    else
        text += ", --type " + inQuotes(request.type->text);
    return text + ", --count " + inQuotes(request.count);
}

// Why a row has no resistor: the window's own request for valid values, or
// the reason the details window gives.
std::string whyNot(core::ResultOutcome result) {
    if (result == core::ResultOutcome::InvalidValues) return invalidValuesText();
    return std::string(core::outcomeText(result));
}

Answer run(const Request& request) {
    std::vector<Row> rows;
    std::string errors;
    for (const std::string& supply : request.supplies) {
        rows.push_back(calculate(request, supply));
        if (rows.back().outcome == Outcome::Invalid)
            errors += "ledcalc-cli: " + invalidInputs(request, supply) + ": bu değerlerle direnç hesaplanamıyor. " +
                      whyNot(rows.back().result) + "\n";
        if (rows.back().outcome == Outcome::Refused)
            errors += "ledcalc-cli: --supply " + inQuotes(supply) + ", --per-string " + inQuotes(request.perString) +
                      ": " + rows.back().planText + "\n";
    }
    const int status = exitStatus(rows);
    // Nothing on standard output once a row has gone wrong: a script reads
    // either the whole answer or none.
    if (!errors.empty()) return {status, "", errors};
    if (request.json) return {status, jsonText(rows), ""};
    return {status, rows.size() == 1 ? reportText(rows.front()) : tableText(rows), ""};
}

}  // namespace

Answer runCli(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"ledcalc-cli"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const auto read = readCommandLine(int(argv.size() - 1), argv.data());
    if (const auto* answer = std::get_if<Answer>(&read)) return *answer;
    return run(std::get<Request>(read));
}

}  // namespace cli
