/*
 * Runs the registered benchmarks through a reporter that records wall and CPU time per iteration
 * by name. It then prints one ratio line for each registered pair whose two times are both known.
 * The same executable can be started again as a named child: runChild spawns /proc/self/exe with
 * --child=<name> and collects what it writes to stdout. --ratio_pairs only lists the pairs, and
 * --ratio_times merges times with a file, so a benchmark and its floor can be measured in separate
 * processes. The end steps run after all output.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "child.h"
#include "lifetime.h"
#include "ratio.h"

extern char** environ;

namespace vh::bench {
namespace {

// A pair registered by registerRatio: the benchmark, its floor, and which of the two recorded
// clocks to divide.
struct Ratio {
    std::string name;
    std::string measured;
    std::string floor;
    Clock clock;
};

// Function-local statics, built on first call, so registrations from other files' static
// initializers can reach them before main.
std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

std::map<std::string, ChildMain>& children() {
    static std::map<std::string, ChildMain> all;
    return all;
}

// When argv[1] starts with this, the process runs the named child instead of the benchmarks.
constexpr std::string_view kChild = "--child=";

std::vector<std::function<void()>>& endSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

// Google Benchmark's console table, keeping each run's wall and CPU time per iteration by name.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Only iteration runs without an error are kept, so aggregate rows and failed or skipped runs
    // record nothing. A repeated name keeps its latest run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times {
        double wall;
        double cpu;
    };
    std::map<std::string, Times> times;

    // Adds this run's times to the file ("name wall cpu" a line) and takes those of earlier runs
    // that this one did not measure.
    void exchangeTimes(const std::string& file) {
        // try_emplace never overwrites, so this run's times win over the file's. Reading stops at
        // the first line that does not scan as a name of at most 511 characters and two numbers.
        if (std::FILE* in = std::fopen(file.c_str(), "r")) {
            char name[512];
            Times t{};
            while (std::fscanf(in, "%511s %lf %lf", name, &t.wall, &t.cpu) == 3) {
                times.try_emplace(name, t);
            }
            std::fclose(in);
        }
        // The file is rewritten whole, sorted by name, and %.17g keeps each double exact.
        if (std::FILE* out = std::fopen(file.c_str(), "w")) {
            for (const auto& [name, t] : times) {
                std::fprintf(out, "%s %.17g %.17g\n", name.c_str(), t.wall, t.cpu);
            }
            std::fclose(out);
        }
    }
};

}  // namespace

void registerRatio(const std::string& name, const std::string& measured, const std::string& floor,
                   Clock clock) {
    // Duplicate names are kept, and each prints its own ratio line.
    ratios().push_back({name, measured, floor, clock});
}

void registerChild(const std::string& name, ChildMain run) {
    // emplace keeps the first function registered under a name.
    children().emplace(name, run);
}

std::string runChild(const std::string& name, const std::vector<std::string>& args) {
    // argv points into `words`, which stays alive until posix_spawn has run.
    std::vector<std::string> words{"/proc/self/exe", std::string(kChild) + name};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("no pipe for child " + name);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end, and both original pipe descriptors are
    // closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string written;
    char buffer[4096];
    // Reads until end of file, retries on EINTR and stops on any other error. Nothing is read when
    // the spawn failed.
    for (ssize_t n = 0; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            written.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(out[0]);
    int status = 0;
    // Output is returned only when the spawn succeeded, the child was reaped and it exited
    // normally with status 0. Otherwise this throws.
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("child " + name + " failed");
    }
    return written;
}

// nth_element reorders the caller's vector. With an even count the upper middle is taken: {1, 2,
// 3, 4} gives 3. Empty input gives 0.
double median(std::vector<double>& values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void atBenchmarksEnd(std::function<void()> step) {
    endSteps().push_back(std::move(step));
}

void endBenchmarks() {
    auto& steps = endSteps();
    while (!steps.empty()) {
        // Each step is taken off before it runs, so a step that adds another step runs that one
        // next.
        const std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

std::string fullSizeGameFolder() {
    const char* folder = std::getenv("VORNHOLD_BENCH_GAME");
    // Unset gives an empty string.
    return folder ? folder : "";
}

}  // namespace vh::bench

int main(int argc, char** argv) {
    // Taken before anything else and passed to the child's main.
    const auto firstLine = vh::bench::Monotonic::now();
    // --child=<name>: the process is that child, its arguments after the name.
    if (argc >= 2 && std::string_view(argv[1]).starts_with(vh::bench::kChild)) {
        const auto child = vh::bench::children().find(argv[1] + vh::bench::kChild.size());
        if (child == vh::bench::children().end()) {
            std::fprintf(stderr, "no child %s\n", argv[1]);
            return 2;
        }
        // The copy includes the null at argv[argc], so "prog --child=x a b" becomes "prog a b"
        // with argc one less.
        std::copy(argv + 2, argv + argc + 1, argv + 1);
        return child->second(firstLine, argc - 1, argv);
    }
    // --ratio_pairs: the benchmark and the floor of each ratio, a pair a line, and nothing run.
    if (argc == 2 && std::string_view(argv[1]) == "--ratio_pairs") {
        for (const auto& r : vh::bench::ratios()) {
            std::printf("%s %s\n", r.measured.c_str(), r.floor.c_str());
        }
        return 0;
    }
    // --ratio_times=<file>: the times of earlier runs are read from the file and this run's are
    // added to it, so that a benchmark and its floor can each run in a process of their own.
    std::string timesFile;
    constexpr std::string_view kTimes = "--ratio_times=";
    // Only the first --ratio_times= argument is removed, before Initialize, so it is not reported
    // as unrecognised.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(kTimes)) {
            timesFile = argv[i] + kTimes.size();
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    // Any flag left unknown ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vh::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Merged before the ratios are computed, so a ratio can use a time measured in an earlier
    // process.
    if (!timesFile.empty()) {
        reporter.exchangeTimes(timesFile);
    }
    benchmark::Shutdown();
    // The table may end in a colour reset without a line end; the ratio lines start clean.
    std::printf("\n");
    for (const auto& r : vh::bench::ratios()) {
        const auto m = reporter.times.find(r.measured);
        const auto f = reporter.times.find(r.floor);
        if (m == reporter.times.end() || f == reporter.times.end()) {
            continue;
        }
        const bool cpu = r.clock == vh::bench::Clock::Cpu;
        const double measured = cpu ? m->second.cpu : m->second.wall;
        const double floor = cpu ? f->second.cpu : f->second.wall;
        // A pair is skipped when either time is missing or the floor is not positive. A 12 against
        // a 4 prints "ratio name 3.00".
        if (floor > 0) {
            std::printf("ratio %s %.2f\n", r.name.c_str(), measured / floor);
        }
    }
    std::fflush(stdout);
    // Runs only after stdout is flushed, so the ratio lines are out before any window is
    // destroyed.
    vh::bench::endBenchmarks();
    return 0;
}
