// What ledcalc-cli prints: one calculation as the window shows it, several
// supplies as a table, either of them as JSON or CSV; each row written as
// it is made, so that a long table takes no more memory than a short one.
#pragma once

#include <memory>
#include <string>

#include "cli/calculation.h"
#include "cli/options.h"

namespace cli {

// The JSON's layout, counted up whenever a key changes its meaning: 2 is
// the first that says so (every number in SI units, tolerances as
// fractions, every row with its own status).
inline constexpr int kJsonSchema = 2;

// The warning line, a line on a lowered count, the nine results with the
// window's labels, then the advice lines.
std::string reportText(const Row& row);

// The output of a run, handed its rows one at a time in the order of the
// supplies: each row's text (with whatever comes before it) as it comes,
// then what closes the output.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    // Whether every row must be seen once before the first is written: a
    // table's columns are as wide as their widest cell.
    virtual bool measures() const { return false; }
    virtual void measure(const Row&) {}
    virtual std::string row(const Row& row) = 0;
    virtual std::string end() { return {}; }
};

// For the request's form: the report of one row (nothing for a row that
// failed: its message says why), a table of several, JSON (one object, or
// an array of them), or CSV (a heading and a line a row).
std::unique_ptr<RowWriter> rowWriter(const Request& request);

}  // namespace cli
