// Averages, bands and momentum oscillators.
#include "workload.hpp"

namespace kestro::bench {
namespace {

// The last row has no plain loop: its reference is the same indicator over a window of 20, so the
// 1.5 limits what a window ten times as long may add.
const Comparison kRows[] = {
    against_plain_loop("SMA", 1.5),
    against_plain_loop("EMA", 1.5),
    against_plain_loop("RSI", 3),
    against_plain_loop("WMA", 4),
    against_plain_loop("MACD", 4),
    against_plain_loop("Williams %R", 4),
    against_plain_loop("Stochastic Slow", 6),
    against_plain_loop("Bollinger Bands", 6),
    against_plain_loop("CCI", 10),
    {"Highest High, 200 against 20", 1.5, computing("Highest High(200)"), computing("Highest High(20)")},
};

}  // namespace
}  // namespace kestro::bench
