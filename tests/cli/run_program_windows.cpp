// The program under test on Windows: CreateProcessW with both pipes read
// at once (a thread each), so that a full one never stalls the program.
#include "run_program.h"

#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace clitest {

namespace {

std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    return result;
}

// One argument as the C runtime splits a command line again: in quotes,
// a quote escaped, backslashes doubled only before a quote.
std::wstring quoted(const std::wstring& arg) {
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t ch : arg) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(ch == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += ch;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

void readAll(HANDLE pipe, std::string& into) {
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) into.append(buffer, n);
}

}  // namespace

Run runCli(const std::vector<std::string>& args) {
    std::wstring line = quoted(wide(LEDCALC_CLI));
    for (const std::string& arg : args) line += L" " + quoted(wide(arg));

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) || !CreatePipe(&errRead, &errWrite, &inherit, 0))
        throw std::runtime_error("CreatePipe");
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    // Under Wine, with several test programs starting processes at once, a
    // start now and then fails for a moment (the program never ran, so
    // nothing of it is lost): a few more tries before that counts.
    BOOL started = FALSE;
    DWORD why = 0;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0) Sleep(DWORD(200 * attempt));
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                 &startup, &process);
        if (!started) why = GetLastError();
    }
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (!started) {
        CloseHandle(outRead);
        CloseHandle(errRead);
        throw std::runtime_error("cannot start " + std::string(LEDCALC_CLI) + " (error " + std::to_string(why) + ")");
    }

    Run run;
    std::thread errors([&] { readAll(errRead, run.err); });
    readAll(outRead, run.out);
    errors.join();
    CloseHandle(outRead);
    CloseHandle(errRead);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    run.status = int(status);
    return run;
}

}  // namespace clitest
