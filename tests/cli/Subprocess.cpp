// SPDX-License-Identifier: MIT
// posix_spawn with three pipes and a poll loop, so large inputs and outputs cannot
// dead-lock against the child's pipe buffers.
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace mervalo::test {

namespace {

struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
        read = fds[0];
        write = fds[1];
    }
};

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (const std::string& s : strings) p.push_back(const_cast<char*>(s.c_str()));
    p.push_back(nullptr);
    return p;
}

}  // namespace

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
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    auto args = Pointers(argv);
    auto envp = Pointers(env);
    pid_t pid;
    const int rc = posix_spawnp(&pid, argv.at(0).c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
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
    if (input.empty()) CloseFd(in.write);
    if (in.write >= 0) fcntl(in.write, F_SETFL, O_NONBLOCK);
    char buf[65536];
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
            if (!fds[k].revents) continue;
            if (fds[k].fd == in.write) {
                const ssize_t w = write(in.write, input.data() + written, input.size() - written);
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
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> EnvironmentWithoutLocale() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var(*e);
        if (var.starts_with("LANG=") || var.starts_with("LANGUAGE=") || var.starts_with("LC_") ||
            var.starts_with("LOCPATH="))
            continue;
        env.push_back(var);
    }
    return env;
}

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
    RunProcess({"localedef", "-i", source, "-f", "UTF-8", scratch.string()},
               EnvironmentWithoutLocale());
    if (fs::exists(scratch / "LC_NUMERIC")) fs::rename(scratch, target, ec);
    fs::remove_all(scratch, ec);
    return fs::exists(target / "LC_NUMERIC") ? dir : std::string();
}

}  // namespace mervalo::test
