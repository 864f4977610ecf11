// SPDX-License-Identifier: MIT
// posix_spawn with three pipes and a poll loop, so large inputs and outputs cannot
// dead-lock against the child's pipe buffers; on Windows CreateProcessW with a thread
// per pipe for the same reason.
#include "Subprocess.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <thread>
#else
#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifndef _WIN32
// Runs a child program with given arguments, environment and standard input, and collects its two
// output streams and exit status. The POSIX and Windows halves define the same functions, and one
// of them is compiled. On POSIX, LocalePath first asks the system for a locale and otherwise has
// EnsureLocale build one, which itself goes through RunProcess with the environment from
// EnvironmentWithoutLocale. The Windows half offers no locales, but it can say why a set of
// arguments would not survive a command line.
extern char** environ;
#endif

namespace mervalo::test {

#ifndef _WIN32
namespace {

// An end of -1 is closed. There is no destructor, so RunProcess closes each end itself. O_CLOEXEC
// keeps these descriptors out of the child except for the copies dup2 makes as 0, 1 and 2; a child
// holding the write end of its own input would never see that input end.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
        read = fds[0];
        write = fds[1];
    }
};

// Resetting to -1 makes a second call harmless and is what the poll loop tests to see whether an
// end is still open.
void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// The result borrows the strings' memory, so they must outlive it unchanged. The null at the end
// marks where the list stops for posix_spawnp.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (const std::string& s : strings) p.push_back(const_cast<char*>(s.c_str()));
    p.push_back(nullptr);
    return p;
}

}  // namespace

// A failure to start is told in result.err rather than thrown; a failure to make a pipe and an
// empty argv do throw.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& input) {
    // A child that stops reading early must not kill the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // An ignored signal stays ignored across exec, so without this reset the child would inherit
    // the SIG_IGN set above and behave differently from one started by a shell.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    auto args = Pointers(argv);
    auto envp = Pointers(env);
    pid_t pid;
    // posix_spawnp returns the error number itself and searches PATH for a name without a slash.
    const int rc = posix_spawnp(&pid, argv.at(0).c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The parent must drop the child's ends now. While it held a write end, reads of out and err
    // would never report end of file and the loop below would not finish.
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    ProcessResult result;
    if (rc != 0) {
        CloseFd(in.write);
        CloseFd(out.read);
        CloseFd(err.read);
        result.err = "cannot start " + argv[0];
        return result;
    }

    std::size_t written = 0;
    // With nothing to send, closing at once lets the child read end of file.
    if (input.empty()) CloseFd(in.write);
    // POLLOUT promises only some room. A blocking write of all the rest could stall here while the
    // child stalls on output that nobody is reading.
    if (in.write >= 0) fcntl(in.write, F_SETFL, O_NONBLOCK);
    char buf[65536];
    // The loop waits for both outputs to end, not for the input to be used up; a child may finish
    // without reading it all.
    while (out.read >= 0 || err.read >= 0) {
        pollfd fds[3];
        nfds_t n = 0;
        if (in.write >= 0) fds[n++] = {in.write, POLLOUT, 0};
        if (out.read >= 0) fds[n++] = {out.read, POLLIN, 0};
        if (err.read >= 0) fds[n++] = {err.read, POLLIN, 0};
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (nfds_t k = 0; k < n; ++k) {
            // POLLHUP and POLLERR also arrive here, though they were not asked for. The read or
            // write that follows then returns 0 or an error, which closes that end.
            if (!fds[k].revents) continue;
            if (fds[k].fd == in.write) {
                const ssize_t w = write(in.write, input.data() + written, input.size() - written);
                // A write may take only a part: if 65536 of 200000 bytes go in, the next round
                // offers the remaining 134464.
                if (w > 0) written += static_cast<std::size_t>(w);
                if (w < 0 && errno != EAGAIN) CloseFd(in.write);
                if (written == input.size()) CloseFd(in.write);
            } else {
                int& fd = fds[k].fd == out.read ? out.read : err.read;
                std::string& sink = fds[k].fd == out.read ? result.out : result.err;
                const ssize_t r = read(fd, buf, sizeof buf);
                if (r > 0)
                    sink.append(buf, static_cast<std::size_t>(r));
                else if (r == 0 || errno != EAGAIN)
                    CloseFd(fd);
            }
        }
    }
    CloseFd(in.write);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit code, so it gets the shell's form: signal 9 gives 128
    // + 9 = 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> EnvironmentWithoutLocale() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var(*e);
        // The equals sign keeps longer names that merely begin with LANG, while LC_ without one
        // covers the whole family, such as LC_ALL and LC_NUMERIC.
        if (var.starts_with("LANG=") || var.starts_with("LANGUAGE=") || var.starts_with("LC_") ||
            var.starts_with("LOCPATH="))
            continue;
        env.push_back(var);
    }
    return env;
}

// Returns dir, the folder that holds the locale's own folder, or an empty string when the locale
// could not be built. The presence of LC_NUMERIC stands for a finished locale.
std::string EnsureLocale(const std::string& dir, const std::string& source,
                         const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path target = fs::path(dir) / name;
    if (fs::exists(target / "LC_NUMERIC")) return dir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Built beside and renamed into place, so test processes running in parallel
    // never see half a locale.
    const fs::path scratch = fs::path(dir) / (name + ".tmp." + std::to_string(getpid()));
    // The outcome of localedef is not looked at; the file it should have written decides.
    RunProcess({"localedef", "-i", source, "-f", "UTF-8", scratch.string()},
               EnvironmentWithoutLocale());
    // If another process has put its locale in place first, the rename fails into ec without
    // throwing. The scratch copy is then removed, and the last check finds the other's locale.
    if (fs::exists(scratch / "LC_NUMERIC")) fs::rename(scratch, target, ec);
    fs::remove_all(scratch, ec);
    return fs::exists(target / "LC_NUMERIC") ? dir : std::string();
}

// An empty string means the system already has the locale and needs no path, a folder means it was
// built there, and no value means neither worked. EnsureLocale uses the empty string for failure,
// so it is translated here.
std::optional<std::string> LocalePath(const std::string& dir, const std::string& source,
                                      const std::string& name) {
    // newlocale tries the name without changing the locale this process runs in.
    if (locale_t l = newlocale(LC_ALL_MASK, name.c_str(), nullptr)) {
        freelocale(l);
        return std::string();
    }
    const std::string built = EnsureLocale(dir, source, name);
    if (built.empty()) return std::nullopt;
    return built;
}

std::string WhyArgumentsCannotPass(const std::vector<std::string>&) { return {}; }

#else  // Windows

namespace {

// The first call measures and the second fills. Empty text returns early because the API treats a
// length of 0 as an error. With flags 0, malformed UTF-8 is replaced rather than reported, which
// is why WhyArgumentsCannotPass checks for it separately.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                      nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const wchar_t* text, std::size_t length) {
    if (length == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                      nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), n, nullptr,
                        nullptr);
    return utf8;
}

// One argument as the C runtime's command-line splitter reads it back: quoted when it
// is empty or holds blanks or quotes; backslashes doubled only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    // Even an empty argument adds two quotes, so the line is empty only before the first argument.
    if (!line.empty()) line += L' ';
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++backslashes;
            ++i;
        }
        if (i == arg.size()) {
            line.append(backslashes * 2, L'\\');
            break;
        }
        // A quote needs its backslashes doubled plus one for itself: a\"b becomes "a\\\"b".
        if (arg[i] == L'"')
            line.append(backslashes * 2 + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        line += arg[i];
    }
    line += L'"';
}

// Owns one handle, null when closed. Copying is deleted because two owners would close the same
// handle twice; the destructor covers early returns and exceptions.
struct Handle {
    HANDLE h = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }
    void Close() {
        if (h) CloseHandle(h);
        h = nullptr;
    }
};

// A pipe whose child end is inherited and whose parent end is not.
void MakePipe(Handle& read, Handle& write, bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&read.h, &write.h, &inherit, 0))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreatePipe");
    // CreatePipe made both ends inheritable. If the child also got the parent's write end of its
    // input, that input would never end.
    SetHandleInformation(childReads ? write.h : read.h, HANDLE_FLAG_INHERIT, 0);
}

// ReadFile fails once every write end is closed, which is the normal end of this loop.
void Drain(HANDLE from, std::string& sink) {
    char buf[65536];
    DWORD got = 0;
    while (ReadFile(from, buf, sizeof buf, &got, nullptr) && got > 0) sink.append(buf, got);
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& input) {
    Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
    MakePipe(inRead, inWrite, true);
    MakePipe(outRead, outWrite, false);
    MakePipe(errRead, errWrite, false);

    std::wstring line;
    for (const std::string& arg : argv) AppendQuoted(line, Wide(arg));
    std::wstring block;
    // Each variable ends in a null and one more ends the block: A=1 and B=2 give A=1\0B=2\0\0.
    for (const std::string& var : env) block += Wide(var) + L'\0';
    block += L'\0';

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.h;
    startup.hStdOutput = outWrite.h;
    startup.hStdError = errWrite.h;
    PROCESS_INFORMATION child{};
    // With no application name, the program is taken from the first word of the line.
    // CreateProcessW may write into that line, hence data() of a non-const string.
    const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                        CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW,
                                        block.data(), nullptr, &startup, &child);
    // As long as the parent kept these write ends open, Drain would wait forever.
    inRead.Close();
    outWrite.Close();
    errWrite.Close();
    ProcessResult result;
    if (!started) {
        result.err = "cannot start " + argv.at(0);
        return result;
    }
    CloseHandle(child.hThread);

    // A child that stops reading early makes WriteFile fail, which ends the writer.
    std::thread writer([&] {
        std::size_t written = 0;
        while (written < input.size()) {
            DWORD w = 0;
            // The cap also keeps the size within a DWORD. 150000 bytes go as 65536, 65536 and
            // 18928.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(input.size() - written, 65536));
            if (!WriteFile(inWrite.h, input.data() + written, chunk, &w, nullptr)) break;
            written += w;
        }
        // Closing tells the child that its input has ended; it also happens when the input is
        // empty or a write failed.
        inWrite.Close();
    });
    // The two Drain calls fill different strings, so no lock is needed. Both threads use locals of
    // this function and must be joined before it returns.
    std::thread errors([&] { Drain(errRead.h, result.err); });
    Drain(outRead.h, result.out);
    writer.join();
    errors.join();

    // Before the process has ended, the exit code would read as still active.
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    // Codes above the int range turn negative: 0xC0000005 becomes -1073741819.
    result.status = static_cast<int>(status);
    return result;
}

std::vector<std::string> EnvironmentWithoutLocale() {
    std::vector<std::string> env;
    wchar_t* block = GetEnvironmentStringsW();
    // The block is a run of null-terminated strings closed by an empty one, so each step skips the
    // text and its null.
    for (const wchar_t* e = block; e && *e; e += wcslen(e) + 1) {
        const std::string var = Utf8(e, wcslen(e));
        if (var.starts_with("LANG=") || var.starts_with("LANGUAGE=") || var.starts_with("LC_") ||
            var.starts_with("LOCPATH="))
            continue;
        env.push_back(var);
    }
    if (block) FreeEnvironmentStringsW(block);
    return env;
}

std::string EnsureLocale(const std::string&, const std::string&, const std::string&) { return {}; }

std::optional<std::string> LocalePath(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
}

std::string WhyArgumentsCannotPass(const std::vector<std::string>& args) {
    std::size_t length = 0;
    for (const std::string& arg : args) {
        // The API returns 0 for malformed UTF-8 but also for a length of 0, so empty arguments are
        // passed over first.
        if (!arg.empty() &&
            MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, arg.data(),
                                static_cast<int>(arg.size()), nullptr, 0) == 0)
            return "a Windows command line is UTF-16: bytes that are not UTF-8 cannot be passed";
        // The 3 stands for two quotes and a separating blank. Backslashes added by quoting are not
        // counted, and the limit of 32000 leaves 767 characters of room for them.
        length += Wide(arg).size() + 3;
    }
    if (length > 32000) return "a Windows command line holds at most 32767 characters";
    return {};
}

#endif

}  // namespace mervalo::test
