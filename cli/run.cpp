/*
 * Runs one command-line call: the command line is read into either a ready Answer, written out as
 * it stands, or a Request whose supplies are each calculated into a row. Each row's text goes to
 * the output's out through the request's RowWriter, then the writer's ending. Invalid and refused
 * rows also get a message on err. A measuring writer makes every supply be calculated twice, once
 * to measure and once to write. The exit status folds in each row's in supply order through
 * exitStatus.
 */
#include "cli/run.h"

#include <memory>
#include <variant>

#include "cli/calculation.h"
#include "cli/report.h"

namespace cli {

namespace {

// The inputs behind a row the ticks could not work with, named by option.
std::string invalidInputs(const Request& request, const std::string& supply) {
    std::string text = "--supply " + inQuotes(supply);
    // Known values name the typed LED voltage and current; any other mode names the LED type's
    // text, so request.type must be set there.
    if (request.mode == core::Mode::KnownValues)
        text += ", --led-voltage " + inQuotes(request.ledVoltage) + ", --current " + inQuotes(request.current);
    else
        text += ", --type " + inQuotes(request.type->text);
    return text + ", --count " + inQuotes(request.count);
}

int run(const Request& request, const Output& output) {
    // Each row is written as it is made and then let go; a table sees
    // every row once before, for its columns' widths.
    const std::unique_ptr<RowWriter> writer = rowWriter(request);
    if (writer->measures())
        request.supplies.forEach([&](const std::string& supply) { writer->measure(calculate(request, supply)); });
    int status = 0;
    request.supplies.forEach([&](const std::string& supply) {
        const Row row = calculate(request, supply);
        // The status starts at 0 and takes in every row, including rows that failed.
        status = exitStatus(status, row);
        if (row.outcome == Outcome::Invalid)
            output.err("ledcalc-cli: " + invalidInputs(request, supply) + ": bu değerlerle direnç hesaplanamıyor. " +
                       whyNot(row) + "\n");
        if (row.outcome == Outcome::Refused)
            output.err("ledcalc-cli: --supply " + inQuotes(supply) + ", --per-string " + inQuotes(request.perString) +
                       ": " + whyNot(row) + "\n");
        // A failed row is still handed to the writer, which decides what, if anything, it shows
        // for it.
        output.out(writer->row(row));
    });
    output.out(writer->end());
    return status;
}

}  // namespace

int runCli(int argc, const char* const* argv, const Output& output) {
    const auto read = readCommandLine(argc, argv);
    if (const auto* answer = std::get_if<Answer>(&read)) {
        output.out(answer->out);
        output.err(answer->err);
        return answer->status;
    }
    return run(std::get<Request>(read), output);
}

Answer runCli(const std::vector<std::string>& arguments) {
    // The program's name goes first and a null ends the array; argc counts neither the null nor
    // anything after it.
    std::vector<const char*> argv{"ledcalc-cli"};
    // The pointers point into the caller's strings, which outlive the call.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    // The two collecting writers append every piece, so the texts come back whole.
    Answer answer{0, {}, {}};
    answer.status = runCli(
        int(argv.size() - 1), argv.data(),
        {[&](const std::string& text) { answer.out += text; }, [&](const std::string& text) { answer.err += text; }});
    return answer;
}

}  // namespace cli
