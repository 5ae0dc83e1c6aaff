/*
 * Builds the command line for the program under test, optionally led by the build's emulator or
 * wrapped in a shell that sets a memory limit, then starts it and collects its standard output,
 * standard error and exit status into a Run. Both runCli overloads and runCliWithMemoryLimit hand
 * their line to runLine. runLine creates the pipes and closes the parent's write ends. It reads
 * both pipes until each reaches end of file, and only then waits for the child.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <stdexcept>

extern char** environ;

namespace clitest {

namespace {

// An empty LEDCALC_TEST_EMULATOR means a native run, so the line starts with the program itself.
// Otherwise the emulator comes first and gets the program's path as its first argument.
std::vector<std::string> commandLine(const std::vector<std::string>& args) {
    std::vector<std::string> line;
    const std::string emulator = LEDCALC_TEST_EMULATOR;
    if (!emulator.empty()) line.push_back(emulator);
    line.push_back(LEDCALC_CLI);
    line.insert(line.end(), args.begin(), args.end());
    return line;
}

// Starts `line` (its first word looked up on the PATH) with its standard
// output caught, or sent to `output`, and reads what it writes until it ends.
Run runLine(const std::vector<std::string>& line, std::optional<Output> output) {
    std::vector<char*> argv;
    // posix_spawnp takes char* const[], hence the const_cast. The pointers stay valid only while
    // `line` is alive and unchanged, and the list must end with a null pointer.
    for (const std::string& arg : line) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With Full or Closed nothing is sent into the out pipe, so it only reaches end of file and
    // run.out stays empty.
    if (!output)
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    else if (*output == Output::Full)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addclose(&actions, 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // Once the pipe ends are copied onto 1 and 2, the original descriptors are closed in the
    // child, leaving fds 1 and 2 as its only handles on the pipes.
    for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid;
    // posix_spawnp: the emulator is named, not given by its path.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or read would never return 0 and the loop below would
    // block forever.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + line.front());

    // Both pipes at once, so that a full one never stalls the program.
    Run run;
    std::array<pollfd, 2> fds = {{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    std::array<std::string*, 2> into = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) throw std::runtime_error("poll");
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A pipe whose writer has closed may report only POLLHUP. The read then returns 0 and
            // that pipe counts as finished.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal gives -1, the same as Run's default.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

Run runCli(const std::vector<std::string>& args) { return runLine(commandLine(args), std::nullopt); }

Run runCli(const std::vector<std::string>& args, Output output) { return runLine(commandLine(args), output); }

Run runCliWithMemoryLimit(const std::vector<std::string>& args, long kibibytes) {
    // sh -c receives the limit as $0 and the program with its arguments as "$@". exec replaces the
    // shell, so the limit and the exit status belong to the program itself.
    std::vector<std::string> line = {"sh", "-c", "ulimit -v \"$0\" && exec \"$@\"", std::to_string(kibibytes),
                                     LEDCALC_CLI};
    line.insert(line.end(), args.begin(), args.end());
    return runLine(line, std::nullopt);
}

}  // namespace clitest
