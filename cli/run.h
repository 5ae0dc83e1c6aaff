// One whole call of ledcalc-cli, without the process around it: the
// arguments after the program's name in, the exit status and the texts for
// standard output and standard error out. The program's entry writes them;
// the fuzz target and anything else that wants the program in-process call
// this.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"

namespace cli {

Answer runCli(const std::vector<std::string>& arguments);

}  // namespace cli
