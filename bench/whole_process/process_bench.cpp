// Whole-process benchmark: what a driving script pays to run Kelmora. Three programs are run
// in turn, round after round, so that a slow spell of the machine falls on all three alike:
//   session  - kelmora answering a 100-point scripted session (enter, show, quit), the answers
//              written at once into a pipe, the output read from a pipe until it ends;
//   hello    - a hello-world C++ program (dynamic libstdc++), its output read from a pipe;
//   version  - kelmora --version, its output read from a pipe.
// Prints the median wall time of each, the ratios, and the peak resident memory of the
// session (from wait4, in runs of its own): the median over 21 runs, and the largest. The peak
// moves by a few hundred KiB with what of the program files the page cache holds, since the kernel
// maps cached pages around each page a program touches. The median CPU times (user + system, from
// wait4) and their ratios follow: on a busy machine they stay near what a quiet one shows. Every
// session run must end with the stop message and exit code 0, and give the same bytes, so a broken
// binary cannot look fast.
//
// Usage: kelmora_process_bench KELMORA HELLO [ROUNDS [PER_POINT_NS [PER_POINT_CPU_NS]]]
// The per-point figures of Google Benchmark (real and CPU time) join the closing table.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The answers of the session: new data, S11 linear in, Z and VSWR out, GHz, a table of 100
// points (entry ends by itself after point 100, then the table is shown), quit.
std::string sessionScript() {
    std::string script = "1\n2,3,9\nG\n1\n";
    char line[64];
    for (int i = 1; i <= 100; ++i) {
        std::snprintf(line, sizeof line, "%d,0.%d,%d\n", i, i % 10, i * 3 % 360);
        script += line;
    }
    script += "5\n";
    return script;
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct RunResult {
    double seconds;
    double cpuSeconds;  // user and system time of the child
    long peakKiB;       // peak resident memory of the child
    int status;         // as from wait4
    std::string output;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "process bench: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

// Runs `argv` with `input` written at once into its standard input (a pipe, closed after
// it) and its standard output read from a pipe until the end; standard error is discarded.
// With `separate` the child is made by fork() rather than posix_spawn(), for the memory
// runs: a child spawned with the parent's memory (as posix_spawn does) reports the parent's
// resident memory as its own peak, while a forked child starts from the parent's private
// pages only, which are far fewer than the program's.
RunResult runOnce(const std::vector<const char*>& argv, const std::string& input,
                  bool separate = false) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    RunResult result{};
    const double start = now();
    pid_t pid = 0;
    if (separate) {
        pid = fork();
        if (pid < 0) fail("fork");
        if (pid == 0) {
            const int error = open("/dev/null", O_WRONLY);
            if (dup2(in[0], STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0 ||
                dup2(error, STDERR_FILENO) < 0) {
                _exit(127);
            }
            execve(argv[0], const_cast<char* const*>(argv.data()), environ);
            _exit(127);
        }
    } else if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()),
                           environ) != 0) {
        fail(argv[0]);
    }
    close(in[0]);
    close(out[1]);
    // A script smaller than the pipe's buffer goes in with one write, as a driving script
    // that prints its answers would send it.
    if (!input.empty() && write(in[1], input.data(), input.size()) != ssize_t(input.size())) {
        fail("write");
    }
    close(in[1]);
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("read");
        if (n == 0) break;
        result.output.append(buffer, size_t(n));
    }
    close(out[0]);
    rusage usage{};
    if (wait4(pid, &result.status, 0, &usage) != pid) fail("wait4");
    result.seconds = now() - start;
    result.peakKiB = usage.ru_maxrss;
    result.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void check(const RunResult& run, const char* what, const std::string& expected) {
    const bool exited = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
    if (!exited || (!expected.empty() && run.output != expected)) {
        std::fprintf(stderr, "process bench: %s did not run as expected (status %d, %zu bytes)\n",
                     what, run.status, run.output.size());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s KELMORA HELLO [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;
    const std::vector<const char*> session{argv[1], nullptr};
    const std::vector<const char*> hello{argv[2], nullptr};
    const std::vector<const char*> version{argv[1], "--version", nullptr};
    const std::string script = sessionScript();

    // The first runs bring the programs into the page cache; they are not counted, but they
    // fix the bytes every later session must give.
    const RunResult first = runOnce(session, script);
    check(first, "the session", "");
    if (first.output.find("Stop - Program terminated.") == std::string::npos) {
        std::fprintf(stderr, "process bench: the session did not reach its end\n");
        return 1;
    }
    for (int i = 0; i < 5; ++i) {
        check(runOnce(hello, ""), "hello world", "");
        check(runOnce(version, ""), "kelmora --version", "");
        check(runOnce(session, script), "the session", first.output);
    }

    std::vector<double> sessionTimes;
    std::vector<double> helloTimes;
    std::vector<double> versionTimes;
    std::vector<double> sessionCpu;
    std::vector<double> helloCpu;
    std::vector<double> versionCpu;
    std::vector<double> sessionPeaks;
    for (int i = 0; i < rounds; ++i) {
        const RunResult s = runOnce(session, script);
        check(s, "the session", first.output);
        sessionTimes.push_back(s.seconds);
        sessionCpu.push_back(s.cpuSeconds);
        const RunResult h = runOnce(hello, "");
        check(h, "hello world", "");
        helloTimes.push_back(h.seconds);
        helloCpu.push_back(h.cpuSeconds);
        const RunResult v = runOnce(version, "");
        check(v, "kelmora --version", "");
        versionTimes.push_back(v.seconds);
        versionCpu.push_back(v.cpuSeconds);
    }
    // The session's memory, from runs of its own.
    for (int i = 0; i < 21; ++i) {
        const RunResult m = runOnce(session, script, true);
        check(m, "the session", first.output);
        sessionPeaks.push_back(double(m.peakKiB));
    }
    const double s = median(sessionTimes);
    const double h = median(helloTimes);
    const double v = median(versionTimes);
    const double peakMiB = median(sessionPeaks) / 1024.0;
    const double largestMiB = *std::max_element(sessionPeaks.begin(), sessionPeaks.end()) / 1024.0;
    const double sc = median(sessionCpu);
    const double hc = median(helloCpu);
    const double vc = median(versionCpu);
    std::printf("Medians of %d alternating rounds, output through pipes:     wall        CPU\n",
                rounds);
    std::printf("  100-point session (%zu bytes in, %zu bytes out)   %8.1f us %8.1f us\n",
                script.size(), first.output.size(), s * 1e6, sc * 1e6);
    std::printf("  hello world (shared libstdc++)                    %8.1f us %8.1f us\n", h * 1e6,
                hc * 1e6);
    std::printf("  kelmora --version                                 %8.1f us %8.1f us\n", v * 1e6,
                vc * 1e6);
    std::printf("\n%-58s %10s   %s\n", "what", "now", "target");
    std::printf("%-58s %9.2fx   at most 1.30x   (CPU time %.2fx)\n",
                "100-point session against hello world", s / h, sc / hc);
    std::printf("%-58s %9.2fx   at most 1.15x   (CPU time %.2fx)\n",
                "100-point session against kelmora --version", s / v, sc / vc);
    std::printf("%-58s %6.2f MiB   at most 2.50 MiB   (largest %.2f MiB)\n",
                "peak resident memory of the session (median)", peakMiB, largestMiB);
    if (argc > 4) {
        std::printf("%-58s %7.0f ns   at most 250 ns",
                    "one point: converted in, twice out, line built", std::atof(argv[4]));
        if (argc > 5) std::printf("   (CPU time %.0f ns)", std::atof(argv[5]));
        std::printf("\n");
    }
    return 0;
}
