// A benchmark is a comparison: our code and a reference, measured in one run and reported as their ratio.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace kestro::bench {

using Body = std::function<void(benchmark::State&)>;

enum class Measure {
    CpuTime,   ///< of the calling thread, which a busy machine disturbs least
    WallTime,  ///< for work done by other threads or processes
    Bytes,     ///< whatever the body stores in `state.counters["bytes"]`
};

/// Registers one row of the report; define it at namespace scope. `target` is the highest ratio wanted.
struct Comparison {
    Comparison(std::string name, double target, Body ours, Body reference, Measure measure = Measure::CpuTime);
};

/// Compares the work at `size` with the same work at a tenth of it, and that with a hundredth, which tells linear
/// from quadratic.
struct Scaling {
    Scaling(std::string name, std::size_t size, const std::function<void(benchmark::State&, std::size_t)>& body,
            Measure measure = Measure::CpuTime);
};

}  // namespace kestro::bench
