// Runs ledcalc-cli as a script does and catches what it prints.
#pragma once

#include <string>
#include <vector>

namespace clitest {

struct Run {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out, err;
};

// The program under test with `args`, through the build's emulator when
// the tests run on another architecture.
Run runCli(const std::vector<std::string>& args);

#ifndef _WIN32
// The same, with the program's address space limited to `kibibytes` (the
// shell's ulimit -v), on this machine without an emulator.
Run runCliWithMemoryLimit(const std::vector<std::string>& args, long kibibytes);
#endif

}  // namespace clitest
