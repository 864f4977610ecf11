// SPDX-License-Identifier: MIT
// Runs one program once and prints "<milliseconds to first paint> <peak RSS in KiB>":
// the time from just before the process is created to the "first_paint_ns=" moment
// the program prints, and the child's peak resident set from wait4().
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) return 1;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(out[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: %s did not end cleanly\n", argv[0], argv[1]);
        return 1;
    }
    const std::size_t at = output.find("first_paint_ns=");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s: %s reported no paint\n", argv[0], argv[1]);
        return 1;
    }
    const long long painted = std::strtoll(output.c_str() + at + 15, nullptr, 10);
    const long long started = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
    std::printf("%.3f %ld\n", static_cast<double>(painted - started) / 1e6, usage.ru_maxrss);
    return 0;
}
