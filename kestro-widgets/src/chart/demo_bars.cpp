/*
 * Makes up daily price bars for charts that have no data yet. The generator starts from the same
 * state in each call, so the same count gives the same bars, and a shorter series is the beginning
 * of a longer one.
 */
#include "kestro/chart/demo_bars.hpp"

#include <algorithm>

#include "kestro/base/dates.hpp"
#include "kestro/base/numbers.hpp"

#include "chart/indicator_kinds.hpp"

namespace kestro {
namespace {

/// xorshift64*, giving values in [0, 1).
class Random {
public:
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        // The shift keeps the top 53 bits, as many as a double holds exactly.
        return static_cast<double>(state_ * 0x2545F4914F6CDD1D >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_ = 0xFA4CCE5FC2C7CC4F;
};

}  // namespace

std::vector<Bar> demo_bars(std::size_t count) {
    constexpr std::int64_t kDay = kSecondsPerDay * kNanosPerSecond;
    Random random;
    std::vector<Bar> bars;
    bars.reserve(count);
    double open = 100.0;
    for (std::int64_t time = days_from_civil(2026, 1, 1) * kDay; bars.size() < count;
         time = saturating_add(time, kDay)) {
        double close = (open + 0.02) + (random.next() - 0.5) * 2.4;
        if (close <= 1.0) {
            // Keeps the close at 1 or more, so that a low, at most 0.9 beneath, stays positive.
            close = 1.0 + random.next();
        }
        const double high = std::max(open, close) + random.next() * 0.9;
        const double low = std::min(open, close) - random.next() * 0.9;
        bars.push_back({open, high, low, close, random.next() * 1'500'000 + 500'000, time});
        open = close;
    }
    return bars;
}

std::size_t demo_bar_count(std::string_view name) {
    return is_listed(SHORT_DEMO_INDICATORS, name) ? 120 : 250;
}

}  // namespace kestro
