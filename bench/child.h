// Benchmarks that time a fresh process run the benchmark program again as a child of their own:
// "benchmarks --child=<name> <arguments>". main starts the child before anything else, with the
// time of its own first line.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vh::bench {

// One clock for every process of the machine (the monotonic clock), so that a parent can set a
// child's times beside its own.
using Monotonic = std::chrono::steady_clock;

// The nanoseconds of a time point of that clock, as a child writes them.
inline std::int64_t nanoseconds(Monotonic::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// A child's work. argv[0] is the program, argv[1..] the child's arguments; it returns the
// process's exit status.
using ChildMain = int (*)(Monotonic::time_point firstLine, int argc, char** argv);

void registerChild(const std::string& name, ChildMain run);

struct ChildRegistrar {
    ChildRegistrar(const std::string& name, ChildMain run) { registerChild(name, run); }
};

// Runs this program as the child `name` with the arguments in a process of its own and returns
// what it wrote to its standard output. Throws std::runtime_error when the child cannot start or
// does not end with status 0.
std::string runChild(const std::string& name, const std::vector<std::string>& args);

// The median of the values (which it sorts); 0 for none.
double median(std::vector<double>& values);

}  // namespace vh::bench

// VH_BENCH_CHILD(startup_editor, editorChild): `benchmarks --child=startup_editor ...` runs it.
#define VH_BENCH_CHILD(name, run)                             \
    static const ::vh::bench::ChildRegistrar vhChild_##name { \
#name, run                                            \
    }
