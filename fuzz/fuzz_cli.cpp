// ledcalc-cli in-process on hostile command lines.
//
// Input: the arguments after the program's name, each ended by a NUL byte
// (the rest after the last NUL is one more argument when it is not empty),
// so "-s\0" "12\0" "-j" is `ledcalc-cli -s 12 -j`. fuzz/cli.dict holds the
// real option names, LED types, series and presets.
//
// What every call must keep to, as the manual page and --help say:
// - no exception leaves the program, and a second identical call gives the
//   same answer (tried on a quarter of the inputs);
// - the exit status is 0, 1, 2 or 3 (5, out of memory, and 74, output that
//   cannot be written, need a process around the call);
// - with status 2 the reason goes to standard error; with any other status
//   standard error stays empty and standard output does not;
// - with -j/--json (other than for --help and --version) whatever goes to
//   standard output is one JSON object or an array of them, each row with
//   its own status and an outcome that agrees with it, and the call's
//   status is theirs taken together (2 before 3 before 1 before 0);
// - standard output is valid UTF-8; so is standard error whenever every
//   argument is (its messages quote the arguments as given).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run.h"
#include "fuzz/oracle.h"

namespace {

using oracle::require;

std::vector<std::string> argumentsFrom(std::string_view input) {
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t nul; (nul = input.find('\0', start)) != std::string_view::npos; start = nul + 1)
        arguments.emplace_back(input.substr(start, nul - start));
    if (start < input.size()) arguments.emplace_back(input.substr(start));
    return arguments;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t code, least;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2, code = lead & 0x1f, least = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, code = lead & 0x0f, least = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

// Whether the command line surely asks for JSON: the last argument before
// any "--" that names the flag is -j or --json itself. The flag also takes
// a value ("--json=false") and joins other short flags ("-jV"); a last one
// of those leaves it open, and the JSON goes unchecked. An option that
// takes a value may take "-j" as its value, but no option accepts that
// text, so the status is then 2.
bool jsonAsked(const std::vector<std::string>& arguments) {
    bool asked = false;
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (argument.starts_with("--json") || argument.starts_with("-j"))
            asked = argument == "-j" || argument == "--json";
    }
    return asked;
}

cli::Answer call(const std::vector<std::string>& arguments, std::string_view input) {
    try {
        return cli::runCli(arguments);
    } catch (const std::exception& e) {
        oracle::fail((std::string("an exception left the program: ") + e.what()).c_str(), input);
    } catch (...) {
        oracle::fail("an exception of no standard type left the program", input);
    }
}

// The exit status a JSON answer's rows call for, taken together: 2 when a
// row gave 2, else 3, else 1, else 0; -1 for a row without a status, or
// whose outcome disagrees with it.
int statusOfRows(const nlohmann::json& answer) {
    const auto objects = answer.is_array() ? answer : nlohmann::json::array({answer});
    if (objects.empty()) return -1;
    int status = 0;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object() || !object.contains("outcome") || !object["outcome"].is_string() ||
            !object.contains("status") || !object["status"].is_number_integer())
            return -1;
        const std::string outcome = object["outcome"];
        const int row = object["status"];
        const int expected = outcome == "resistor"                                         ? 0
                             : outcome == "no-resistor"                                    ? 1
                             : outcome == "no-voltage-left" || outcome == "supply-too-low" ? 3
                                                                                           : 2;
        // A refused plan makes a row of any outcome a 2.
        if (row != expected && row != 2) return -1;
        const auto rank = [](int s) { return s == 2 ? 3 : s == 3 ? 2 : s; };
        if (rank(row) > rank(status)) status = row;
    }
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string help = cli::runCli({"--help"}).out;
    static const std::string version = cli::runCli({"--version"}).out;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> arguments = argumentsFrom(input);
    const cli::Answer answer = call(arguments, input);
    // A call costs milliseconds (the whole command line is set up anew), so
    // a quarter of the inputs, picked by their length, are called twice.
    if (size % 4 == 0) {
        const cli::Answer again = call(arguments, input);
        require(again.status == answer.status && again.out == answer.out && again.err == answer.err,
                "a second identical call answered otherwise", input);
    }

    require(answer.status >= 0 && answer.status <= 3, "an exit status the program does not document", input);
    if (answer.status == 2) {
        require(answer.err.starts_with("ledcalc-cli: "), "status 2 without the reason on standard error", input);
    } else {
        require(answer.err.empty(), "a message on standard error without status 2", input);
        require(!answer.out.empty(), "nothing on standard output without status 2", input);
    }
    require(validUtf8(answer.out), "standard output is not valid UTF-8", input);
    bool argumentsUtf8 = true;
    for (const std::string& argument : arguments) argumentsUtf8 = argumentsUtf8 && validUtf8(argument);
    require(!argumentsUtf8 || validUtf8(answer.err), "standard error is not valid UTF-8", input);

    const bool helpOrVersion = answer.out == help || answer.out == version;
    require(!helpOrVersion || answer.status == 0, "--help or --version with a status other than 0", input);
    if (!answer.out.empty() && !helpOrVersion && jsonAsked(arguments)) {
        const nlohmann::json json = nlohmann::json::parse(answer.out, nullptr, false);
        require(!json.is_discarded(), "--json wrote no valid JSON", input);
        const int status = statusOfRows(json);
        require(status >= 0, "--json wrote a row without a status its outcome agrees with", input);
        require(status == answer.status, "the exit status does not agree with the rows in the JSON", input);
    }
    return 0;
}
