/*
 * Supplies one shared series of bars and the benchmark bodies that run over it. Parsing the spec
 * and narrowing the bars come before the timed loop, so an indicator's time is that of its
 * computation alone. The plain loop walks the same bars and serves as the reference in each pair
 * built here.
 */
#include "workload.hpp"

#include <algorithm>
#include <random>
#include <vector>

#include "kestro/indicators/instance.hpp"

namespace kestro::bench {
namespace {

std::vector<Bar> random_walk() {
    constexpr std::int64_t kMinute = 60'000'000'000;
    // The fixed seed gives both sides of a comparison, and repeated runs, the same prices.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> share(0.0, 0.002);
    std::vector<Bar> bars;
    double close = 100.0;
    for (std::int64_t time = 0; bars.size() < kBarCount; time += kMinute) {
        const double open = close;
        // The factor lies between 0.999 and 1.001, so the price stays positive and moves by at
        // most 0.1% a bar.
        close *= 0.999 + share(random);
        const double high = std::max(open, close) * (1.0 + share(random));
        const double low = std::min(open, close) * (1.0 - share(random));
        bars.push_back({open, high, low, close, 1e6 * share(random), time});
    }
    return bars;
}

}  // namespace

Bars market_bars() {
    static const std::vector<Bar> bars = random_walk();
    return bars;
}

Body computing(std::string spec, std::size_t count) {
    return [spec = std::move(spec), count](benchmark::State& state) {
        const IndicatorInstance indicator = parse_spec(spec).value();
        const Bars bars = market_bars().first(count);
        for (auto _ : state) {
            benchmark::DoNotOptimize(indicator.compute(bars));
        }
    };
}

void plain_loop(benchmark::State& state) {
    constexpr double kAlpha = 2.0 / 21.0;
    const Bars bars = market_bars();
    for (auto _ : state) {
        std::vector<double> out(bars.size());
        // Starting from the first close makes the first output equal to it; `front` needs at least
        // one bar.
        double average = bars.front().close;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            out[i] = average += kAlpha * (bars[i].close - average);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

Comparison against_plain_loop(const std::string& spec, double target) {
    return {spec, target, computing(spec), plain_loop};
}

}  // namespace kestro::bench
