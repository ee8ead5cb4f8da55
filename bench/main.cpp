#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    vh::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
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
