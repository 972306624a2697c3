/*
 * Rolls quotes and trades up into price bars over time buckets of equal length. Each tick's
 * nanosecond timestamp is reduced to the second at which its bucket starts, and that second is the
 * key under which `add_price` opens a bucket or folds the tick into it. Open and close follow the
 * order of the calls, not the timestamps, so ticks have to arrive in time order.
 */
#include "kestro/market/ticks.hpp"

#include "kestro/base/dates.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

std::int64_t bucket_start(std::int64_t nanos, std::int64_t bucket_seconds) {
    require(bucket_seconds > 0, "bucket_seconds must be > 0");
    const std::int64_t seconds = nanos / kNanosPerSecond;
    // With buckets of 60 seconds, second 125 has remainder 5 and lands in the bucket that starts
    // at 120.
    return seconds - floor_mod(seconds, bucket_seconds);
}

void add_price(BucketMap& buckets, std::int64_t start, double price, double volume) {
    // `try_emplace` leaves an existing bucket untouched. The first tick sets all four prices, and
    // the open is not written again after that.
    const auto [entry, is_new] = buckets.try_emplace(start, TickBucket{{price, price, price, price}, volume});
    if (!is_new) {
        auto& [prices, total] = entry->second;
        prices.high = max_skip_nan(prices.high, price);
        prices.low = min_skip_nan(prices.low, price);
        prices.close = price;
        total += volume;
    }
}

template <typename Tick>
std::vector<CsvBar> roll_up(std::span<const Tick> ticks, std::int64_t bucket_seconds) {
    // Returns before `bucket_start` can reject the width, so a bad width gives no bars here,
    // whereas a direct call to `add_tick` runs into the `require`.
    if (bucket_seconds <= 0) {
        return {};
    }
    BucketMap buckets;
    for (const Tick& tick : ticks) {
        add_tick(buckets, tick, bucket_seconds);
    }
    return bucket_map_to_csv_bars(buckets);
}

}  // namespace

void add_tick(BucketMap& buckets, const MassiveQuote& quote, std::int64_t bucket_seconds) {
    // A quote has no traded price, so the midpoint is used: bid 10 and ask 12 count as 11. The
    // volume is the size on both sides together.
    add_price(buckets, bucket_start(quote.sip_timestamp, bucket_seconds), (quote.ask_price + quote.bid_price) * 0.5,
              quote.ask_size + quote.bid_size);
}

void add_tick(BucketMap& buckets, const MassiveTrade& trade, std::int64_t bucket_seconds) {
    add_price(buckets, bucket_start(trade.sip_timestamp, bucket_seconds), trade.price, trade.size);
}

std::vector<CsvBar> bucket_map_to_csv_bars(const BucketMap& buckets) {
    std::vector<CsvBar> bars;
    bars.reserve(buckets.size());
    for (const auto& [start, bucket] : buckets) {
        const auto& [open, high, low, close] = bucket.prices;
        bars.push_back({format_unix_seconds(start), open, high, low, close, bucket.volume});
    }
    return bars;
}

std::vector<CsvBar> quotes_to_bars(std::span<const MassiveQuote> quotes, std::int64_t bucket_seconds) {
    return roll_up(quotes, bucket_seconds);
}

std::vector<CsvBar> trades_to_bars(std::span<const MassiveTrade> trades, std::int64_t bucket_seconds) {
    return roll_up(trades, bucket_seconds);
}

}  // namespace kestro
