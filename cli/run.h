// One whole call of ledcalc-cli, without the process around it: the
// command line in, the texts for standard output and standard error out,
// piece by piece as they are made (a table of many supplies is never held
// whole), and the exit status. The program's entry hands it writers of its
// two streams; the fuzz target and anything else that wants the program
// in-process collect the texts instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/options.h"

namespace cli {

struct Output {
    std::function<void(const std::string&)> out;  // standard output
    std::function<void(const std::string&)> err;  // standard error
};

// argv as a program gets it, argv[0] its name. Throws std::bad_alloc when
// memory runs out; what was written by then stays written.
int runCli(int argc, const char* const* argv, const Output& output);

// The arguments after the program's name; the texts collected whole.
Answer runCli(const std::vector<std::string>& arguments);

}  // namespace cli
