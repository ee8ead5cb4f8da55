// What the benchmark program ends itself, in order, before main returns: the windows that
// benchmarks keep across their runs, then the application. Left to the exit handlers, a window
// would be destroyed after Qt's own global state that was made after it (its thread storage of
// graphics contexts), and would crash there.
#pragma once

#include <functional>

namespace vh::bench {

// Adds a step to the end of the benchmarks; the steps run last added first.
void atBenchmarksEnd(std::function<void()> step);

// Runs the steps (main does, once the benchmarks have reported).
void endBenchmarks();

}  // namespace vh::bench
