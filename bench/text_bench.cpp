// The line reader against a plain loop over the same bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "data/text.h"
#include "ratio.h"

namespace {

// Builds 20000 lines, each ending in CR LF, so both benchmarks read the same bytes.
std::string manyLines() {
    std::string bytes;
    for (int i = 0; i < 20000; ++i) {
        bytes += "a line of some forty characters or so " + std::to_string(i) + "\r\n";
    }
    return bytes;
}

// Builds a fresh reader on each run and sums the sizes of the lines it returns. DoNotOptimize
// keeps the sum, so the loop cannot be dropped.
void BM_LineReader(benchmark::State& state) {
    const std::string bytes = manyLines();
    for (auto _ : state) {
        vh::text::LineReader reader(bytes);
        std::size_t total = 0;
        while (const auto line = reader.next()) {
            total += line->size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_LineReader);

// Counts lf - start - 1 bytes per line, the line without its CR, since every line here ends in CR
// LF. For "ab\r\n", start 0 and lf 3 give 3 - 0 - 1 = 2.
void BM_LineFloor(benchmark::State& state) {
    const std::string bytes = manyLines();
    for (auto _ : state) {
        std::size_t total = 0;
        const std::string_view view(bytes);
        for (std::size_t start = 0, lf; (lf = view.find('\n', start)) != view.npos;
             start = lf + 1) {
            total += lf - start - 1;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_LineFloor);

VH_BENCH_RATIO(line_read, "BM_LineReader", "BM_LineFloor");

}  // namespace
