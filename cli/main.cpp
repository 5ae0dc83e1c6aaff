// ledcalc-cli: the window's calculation from a terminal or a script.
// Reads the inputs from the command line, runs them through the window's
// two ticks and prints what the window would show; with several supplies a
// table, with --json or --csv the same as JSON or CSV, each row written as
// it is made. Exit status 0 when a resistor was found, 1 for "Dirence
// Gerek Yok", 2 for input it cannot work with, 3 when the LEDs leave no
// voltage for a resistor (cli::exitStatus), 5 when memory runs out, 74 when
// the output could not be written (cli::kWriteFailedStatus).
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "cli/calculation.h"
#include "cli/options.h"
#include "cli/report.h"

#ifdef _WIN32
#include <windows.h>

// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace {

using cli::inQuotes;

// The exit status when memory runs out.
constexpr int kOutOfMemoryStatus = 5;

// The error of the first write to standard output that failed, 0 while
// none has.
int outputError = 0;

void write(std::FILE* stream, const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() && stream == stdout && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

// Why standard output took nothing more, in the program's own words (the C
// library's are in the machine's language, often English).
std::string writeErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return "aygıtta yer kalmadı";
        case EBADF:
            return "standart çıktı kapalı";
        case EPIPE:
            return "okuyan program çıktıyı kapattı";
        case EFBIG:
            return "dosya en büyük boyutuna ulaştı";
#ifdef EDQUOT
        case EDQUOT:
            return "disk kotası doldu";
#endif
        case EIO:
            return "giriş/çıkış hatası";
        default:
            return "hata kodu " + std::to_string(error);
    }
}

// `status` once all that was written has reached standard output; when it
// has not (a closed output, a full disk, >/dev/full), a message and the
// status of its own, for --help and --version as for the results: a
// script must not take a lost result for one written.
int finished(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 && outputError == 0) outputError = errno != 0 ? errno : EIO;
    if (outputError == 0 && std::ferror(stdout)) outputError = EIO;
    if (outputError == 0) return status;
    write(stderr, "ledcalc-cli: standart çıktıya yazılamadı: " + writeErrorText(outputError) + "\n");
    return cli::kWriteFailedStatus;
}

// The inputs behind a row the ticks could not work with, named by option.
std::string invalidInputs(const cli::Request& request, const std::string& supply) {
    std::string text = "--supply " + inQuotes(supply);
    if (request.mode == core::Mode::KnownValues)
        text += ", --led-voltage " + inQuotes(request.ledVoltage) + ", --current " + inQuotes(request.current);
    else
        text += ", --type " + inQuotes(request.type->text);
    return text + ", --count " + inQuotes(request.count);
}

int run(const cli::Request& request) {
    // Each row is written as it is made and then let go; a table sees
    // every row once before, for its columns' widths.
    const std::unique_ptr<cli::RowWriter> writer = cli::rowWriter(request);
    if (writer->measures())
        request.supplies.forEach([&](const std::string& supply) { writer->measure(cli::calculate(request, supply)); });
    int status = 0;
    request.supplies.forEach([&](const std::string& supply) {
        const cli::Row row = cli::calculate(request, supply);
        status = cli::exitStatus(status, row);
        if (row.outcome == cli::Outcome::Invalid)
            write(stderr, "ledcalc-cli: " + invalidInputs(request, supply) + ": bu değerlerle direnç hesaplanamıyor. " +
                              cli::whyNot(row) + "\n");
        if (row.outcome == cli::Outcome::Refused)
            write(stderr, "ledcalc-cli: --supply " + inQuotes(supply) + ", --per-string " +
                              inQuotes(request.perString) + ": " + cli::whyNot(row) + "\n");
        write(stdout, writer->row(row));
    });
    write(stdout, writer->end());
    return status;
}

// What is written stays written; the rest is lost, and the message says
// so without asking for memory itself.
int outOfMemory() {
    std::fputs("ledcalc-cli: bellek yetmedi; çıktı yarıda kalmış olabilir.\n", stderr);
    return kOutOfMemoryStatus;
}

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
#ifdef _WIN32
    // The same bytes as on every other platform: lines end with LF, also in
    // a pipe or a file, and a console shows the UTF-8 texts as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> arguments = wideArguments();
    std::vector<const char*> pointers;
    for (const std::string& arg : arguments) pointers.push_back(arg.c_str());
    pointers.push_back(nullptr);
    if (!arguments.empty()) {
        argc = int(arguments.size());
        argv = const_cast<char**>(pointers.data());
    }
#endif
    try {
        const auto read = cli::readCommandLine(argc, argv);
        if (const auto* answer = std::get_if<cli::Answer>(&read)) {
            write(stdout, answer->out);
            write(stderr, answer->err);
            return finished(answer->status);
        }
        return finished(run(std::get<cli::Request>(read)));
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}
