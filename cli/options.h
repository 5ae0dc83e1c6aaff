// The command line of ledcalc-cli: what the user asked for, read into the
// field texts the window would hold, or the reason it cannot be read.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calculator.h"
#include "core/eseries.h"
#include "core/ledstrings.h"
#include "core/mode.h"
#include "core/supplyrange.h"
#include "core/tolerance.h"

#include <optional>

namespace cli {

struct OptionGrammar;

// The supplies as the command line gives them (-s/--supply VALUE,
// --supply=VALUE, -sVALUE), in their order, read from the program's
// arguments each time they are walked: the arguments last as long as the
// program runs, so a table of 100,000 supplies keeps no copy of them.
class Supplies {
public:
    Supplies() = default;
    Supplies(int argc, const char* const* argv, std::shared_ptr<const OptionGrammar> grammar, std::size_t count)
        : argc_(argc), argv_(argv), grammar_(std::move(grammar)), count_(count) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Each supply as it was given.
    void forEachGiven(const std::function<void(std::string_view)>& visit) const;
    // Each supply as the window's field would hold it typed in ("13.8"
    // as "13,8"); for supplies that were read without an error.
    void forEach(const std::function<void(const std::string&)>& visit) const;

private:
    int argc_ = 0;
    const char* const* argv_ = nullptr;
    std::shared_ptr<const OptionGrammar> grammar_;
    std::size_t count_ = 0;
};

struct Request {
    core::Mode mode = core::Mode::KnownValues;
    // Field texts as the window's fields would hold them after typing.
    Supplies supplies;       // one row each, in the order given
    std::string ledVoltage;  // known values only (volts)
    std::string current;     // known values only (milliamperes)
    std::string count;
    const core::LedType* type = nullptr;  // LED type only
    // The standard values below and above the result in this series and
    // the current within the tolerances, when asked for (a tolerance given
    // alone asks for them in E24, as the window opens its details).
    const core::ResistorSeries* series = nullptr;
    core::Tolerances tolerances;
    // The known supply whose range the tolerances hold, when one was named.
    const core::SupplyPreset* preset = nullptr;
    // Parallel strings for this many LEDs, when asked for.
    std::optional<core::StringRequest> strings;
    std::string perString;  // the LEDs per string as given, for a message
    bool json = false;
    bool csv = false;
};

// What to print and the exit status when the command line itself answers
// (--help, --version) or is wrong.
struct Answer {
    int status;
    std::string out;  // standard output
    std::string err;  // standard error
};

// The exit status when what was printed could not be written (standard
// output closed or full): EX_IOERR of the BSD exit codes, apart from the
// statuses of the calculation.
inline constexpr int kWriteFailedStatus = 74;

// `argv` must outlast the request, whose supplies are read from it.
std::variant<Request, Answer> readCommandLine(int argc, const char* const* argv);

// A text the user gave, as the messages quote it: "12,5".
std::string inQuotes(std::string_view text);

}  // namespace cli
