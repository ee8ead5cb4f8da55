// Ratios of a benchmark to its floor (the same bytes handled by a plain loop), measured side by
// side in one run and printed after Google Benchmark's table as "ratio <name> <value>".
#pragma once

#include <string>

namespace vh::bench {

// A ratio of wall-clock times, or of the CPU times of the benchmark's thread.
enum class Clock { Wall, Cpu };

void registerRatio(const std::string& name, const std::string& measured, const std::string& floor,
                   Clock clock);

struct RatioRegistrar {
    RatioRegistrar(const std::string& name, const std::string& measured, const std::string& floor,
                   Clock clock = Clock::Wall) {
        registerRatio(name, measured, floor, clock);
    }
};

// The full-size game folder that bench/run generates (environment VORNHOLD_BENCH_GAME), or the
// empty text when there is none; a benchmark that needs it skips itself then.
std::string fullSizeGameFolder();

}  // namespace vh::bench

#define VH_BENCH_CONCAT2(a, b) a##b
#define VH_BENCH_CONCAT(a, b) VH_BENCH_CONCAT2(a, b)
// VH_BENCH_RATIO(catalogue_read, "BM_CatalogueRead", "BM_CatalogueFloor")
#define VH_BENCH_RATIO(name, measured, floor)                                      \
    static const ::vh::bench::RatioRegistrar VH_BENCH_CONCAT(vhRatio_, __LINE__) { \
#name, measured, floor                                                     \
    }
// VH_BENCH_RATIO_CPU(campaign_save_cpu, "BM_CampaignSave", "BM_CampaignSaveFloor")
#define VH_BENCH_RATIO_CPU(name, measured, floor)                                  \
    static const ::vh::bench::RatioRegistrar VH_BENCH_CONCAT(vhRatio_, __LINE__) { \
#name, measured, floor, ::vh::bench::Clock::Cpu                            \
    }
