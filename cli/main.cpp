// ledcalc-cli: the window's calculation from a terminal or a script.
// Reads the inputs from the command line, runs them through the window's
// two ticks and prints what the window would show; with several supplies a
// table, with --json the same as JSON. Exit status 0 when a resistor was
// found, 1 for "Dirence Gerek Yok", 2 for input it cannot work with, 3 when
// the LEDs leave no voltage for a resistor (cli::exitStatus).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/run.h"

#ifdef _WIN32
#include <windows.h>

// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace {

void write(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

#ifdef _WIN32
// The arguments as the user typed them, in UTF-8: from the wide command
// line, whatever the ANSI code page ("Standart Kırmızı 5mm" would arrive as
// "Kirmizi" through it).
std::vector<std::string> wideArguments() {
    std::vector<std::string> result;
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args) return result;
    for (int i = 0; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, args[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(std::size_t(size > 0 ? size - 1 : 0), '\0');
        if (size > 1) WideCharToMultiByte(CP_UTF8, 0, args[i], -1, arg.data(), size, nullptr, nullptr);
        result.push_back(std::move(arg));
    }
    LocalFree(args);
    return result;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef _WIN32
    // The same bytes as on every other platform: lines end with LF, also in
    // a pipe or a file, and a console shows the UTF-8 texts as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    if (const std::vector<std::string> wide = wideArguments(); !wide.empty())
        arguments.assign(wide.begin() + 1, wide.end());
#endif
    const cli::Answer answer = cli::runCli(arguments);
    write(stdout, answer.out);
    write(stderr, answer.err);
    return std::fflush(stdout) == 0 ? answer.status : 2;
}
