// What ledcalc-cli prints: one calculation as the window shows it, several
// supplies as a table, either of them as JSON.
#pragma once

#include <string>
#include <vector>

#include "cli/calculation.h"

namespace cli {

// The warning line, a line on a lowered count, the nine results with the
// window's labels, then the advice lines.
std::string reportText(const Row& row);

// One line a supply under a heading, the columns aligned.
std::string tableText(const std::vector<Row>& rows);

// One object for one supply, an array of them for several; every number
// as the window's text and as a plain number.
std::string jsonText(const std::vector<Row>& rows);

}  // namespace cli
