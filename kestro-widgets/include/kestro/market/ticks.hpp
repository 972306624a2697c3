// Single quotes and trades, and their roll-up into bars.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "kestro/market/csv_bar.hpp"

namespace kestro {

/// Timestamps are nanoseconds since 1970 UTC, here and in `MassiveTrade`.
struct MassiveQuote {
    std::string ticker;
    std::int64_t ask_exchange = 0;
    double ask_price = 0.0;
    double ask_size = 0.0;
    std::int64_t bid_exchange = 0;
    double bid_price = 0.0;
    double bid_size = 0.0;
    std::vector<std::int64_t> conditions;
    std::vector<std::int64_t> indicators;
    std::int64_t participant_timestamp = 0;
    std::int64_t sequence_number = 0;
    std::int64_t sip_timestamp = 0;
    std::int64_t tape = 0;
    std::int64_t trf_timestamp = 0;

    bool operator==(const MassiveQuote&) const = default;
};

struct MassiveTrade {
    std::string ticker;
    std::vector<std::int64_t> conditions;
    std::int64_t correction = 0;
    std::int64_t exchange = 0;
    std::string id;
    std::int64_t participant_timestamp = 0;
    double price = 0.0;
    std::int64_t sequence_number = 0;
    std::int64_t sip_timestamp = 0;
    double size = 0.0;
    std::int64_t tape = 0;
    std::string trf_id;
    std::int64_t trf_timestamp = 0;

    bool operator==(const MassiveTrade&) const = default;
};

struct TickBucket {
    Ohlc prices;
    double volume = 0.0;
};

/// By the bucket's start in Unix seconds.
using BucketMap = std::map<std::int64_t, TickBucket>;

// A bucket opens and closes with the first and the last tick added, whatever their times. A quote counts with its
// mid price and both its sizes. `bucket_seconds` must be positive.
void add_tick(BucketMap& buckets, const MassiveQuote& quote, std::int64_t bucket_seconds);
void add_tick(BucketMap& buckets, const MassiveTrade& trade, std::int64_t bucket_seconds);

std::vector<CsvBar> bucket_map_to_csv_bars(const BucketMap& buckets);

// One bar for each bucket that has ticks, in time order; none unless `bucket_seconds` is positive.
std::vector<CsvBar> quotes_to_bars(std::span<const MassiveQuote> quotes, std::int64_t bucket_seconds);
std::vector<CsvBar> trades_to_bars(std::span<const MassiveTrade> trades, std::int64_t bucket_seconds);

}  // namespace kestro
