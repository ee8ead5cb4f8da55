// Ratios of a benchmark to its floor (the same bytes handled by a plain loop), measured side by
// side in one run and printed after Google Benchmark's table as "ratio <name> <value>".
#pragma once

#include <string>

namespace vh::bench {

void registerRatio(const std::string& name, const std::string& measured, const std::string& floor);

struct RatioRegistrar {
    RatioRegistrar(const std::string& name, const std::string& measured, const std::string& floor) {
        registerRatio(name, measured, floor);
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
