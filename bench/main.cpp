#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lifetime.h"
#include "ratio.h"

namespace vh::bench {
namespace {

struct Ratio {
    std::string name;
    std::string measured;
    std::string floor;
    Clock clock;
};

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

std::vector<std::function<void()>>& endSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

// Google Benchmark's console table, keeping each run's wall and CPU time per iteration by name.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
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
        if (std::FILE* in = std::fopen(file.c_str(), "r")) {
            char name[512];
            Times t{};
            while (std::fscanf(in, "%511s %lf %lf", name, &t.wall, &t.cpu) == 3) {
                times.try_emplace(name, t);
            }
            std::fclose(in);
        }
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
    ratios().push_back({name, measured, floor, clock});
}

void atBenchmarksEnd(std::function<void()> step) {
    endSteps().push_back(std::move(step));
}

void endBenchmarks() {
    auto& steps = endSteps();
    while (!steps.empty()) {
        const std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

std::string fullSizeGameFolder() {
    const char* folder = std::getenv("VORNHOLD_BENCH_GAME");
    return folder ? folder : "";
}

}  // namespace vh::bench

int main(int argc, char** argv) {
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
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(kTimes)) {
            timesFile = argv[i] + kTimes.size();
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vh::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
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
        if (floor > 0) {
            std::printf("ratio %s %.2f\n", r.name.c_str(), measured / floor);
        }
    }
    std::fflush(stdout);
    vh::bench::endBenchmarks();
    return 0;
}
