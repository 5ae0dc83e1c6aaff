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

// Where the program's standard output goes when it is not caught.
enum class Output {
    Full,    // /dev/full: every write fails, as on a full disk
    Closed,  // no standard output at all (`>&-`)
};

// The program with `args` writing to `output`; `out` stays empty.
Run runCli(const std::vector<std::string>& args, Output output);
#endif

}  // namespace clitest
