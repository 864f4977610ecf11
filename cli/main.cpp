// SPDX-License-Identifier: MIT
// mervalo-cli's entry point: the user's locale for the decimal separator, the
// standard file descriptors, then everything else in RunCli. On Windows it also
// takes the arguments as UTF-16 and keeps the standard streams byte for byte.
#include <clocale>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "Cli.h"
#include "FileIo.h"

namespace {

int Run(const std::vector<std::string>& args, const std::string& decimalSep) {
    // Static buffers: a one-shot run touches one page of each, and the heap stays small.
    static char outBuffer[1 << 16], errBuffer[1 << 12];
    mervalo::cli::FileLines in(0);
    mervalo::cli::FileOut out(1, outBuffer), err(2, errBuffer);
    try {
        return mervalo::cli::RunCli(args, in, out, err, decimalSep);
    } catch (const std::exception& e) {
        // RunCli reports every expected failure itself; this is a last resort that
        // avoids an abort (tests and fuzzers call RunCli directly and see the throw).
        out.Flush();
        err.Write("mervalo-cli: ");
        err.Write(e.what());
        err.Write("\n");
        return 1;
    }
}

#ifdef _WIN32
std::string Utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The separator of the user's regional settings, the one every other Windows program
// shows; the C runtime's locale would give it in the ANSI code page, not in UTF-8.
std::string DecimalSeparator() {
    wchar_t sep[8];
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, sep, 8);
    return n > 1 ? Utf8(sep, n - 1) : std::string(".");
}

bool IsConsole(DWORD stdHandle) {
    DWORD mode;
    return GetConsoleMode(GetStdHandle(stdHandle), &mode) != 0;
}

// Unit labels are UTF-8: a console shows and types them in that code page while the
// program runs, and gets its own back afterwards. Pipes and files are left alone.
class Utf8Console {
public:
    Utf8Console() {
        if ((IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) &&
            GetConsoleOutputCP() != CP_UTF8) {
            output_ = GetConsoleOutputCP();
            SetConsoleOutputCP(CP_UTF8);
        }
        if (IsConsole(STD_INPUT_HANDLE) && GetConsoleCP() != CP_UTF8) {
            input_ = GetConsoleCP();
            SetConsoleCP(CP_UTF8);
        }
    }
    ~Utf8Console() {
        // Run has flushed its output by now.
        if (output_) SetConsoleOutputCP(output_);
        if (input_) SetConsoleCP(input_);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT output_ = 0, input_ = 0;
};
#endif

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    // Binary streams: UTF-8 passes through pipes unchanged and "\n" stays one byte, as
    // on Linux; batch input with CR LF line ends is read either way.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const Utf8Console console;

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Utf8(argv[i], static_cast<int>(wcslen(argv[i]))));
    return Run(args, DecimalSeparator());
}
#else
namespace {

// True when the locale the C library would choose for numbers is the C locale (or
// its UTF-8 twin), whose separator is '.': loading it would still read the locale
// alias file, a good share of a one-shot conversion.
bool NumbersInCLocale() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view name(value);
        return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the decimal separator comes from the locale: loading every category costs a
    // one-shot conversion a few dozen system calls.
    std::string decimalSep = ".";
    if (!NumbersInCLocale()) {
        std::setlocale(LC_NUMERIC, "");
        const char* point = std::localeconv()->decimal_point;
        if (point && *point) decimalSep = point;
    }

    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Run(args, decimalSep);
}
#endif
