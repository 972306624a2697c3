// The columns of the vendor's three files, and the fields that they are read into.
#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "kestro/market/ticks.hpp"

namespace kestro {

/// The field's type says how the cell is read.
template <typename Record>
struct MassiveColumn {
    std::string_view name;
    // `RecordReader` visits this variant, so a new member type here also needs a `read_cell`
    // overload that takes a reference to it.
    std::variant<std::string Record::*, double Record::*, std::int64_t Record::*, std::vector<std::int64_t> Record::*>
        field;
};

// Holds just the columns that go into a bar. The ticker is compared straight from the row and is
// not stored.
struct MassiveAggregate {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;
    // Nanoseconds since the Unix epoch.
    std::int64_t window_start = 0;
};

/// `kColumns` are in the order of reading, and `kRequired` in the order in which a header is searched for them.
template <typename Record>
struct MassiveLayout;

// Builds the required names from the column table at compile time, so a column added to the table
// becomes required without a second edit. `Count` is deduced from the array.
template <typename Record, std::size_t Count>
constexpr auto names_of(const MassiveColumn<Record> (&columns)[Count]) {
    std::array<std::string_view, Count> names;
    for (std::size_t i = 0; i < Count; ++i) {
        names[i] = columns[i].name;
    }
    return names;
}

// clang-format off
template <>
struct MassiveLayout<MassiveAggregate> {
    // Goes into the message for a file that yields no rows: "has no valid aggs rows".
    static constexpr std::string_view kRowName = "aggs";
    static constexpr MassiveColumn<MassiveAggregate> kColumns[] = {
        {"open", &MassiveAggregate::open},
        {"high", &MassiveAggregate::high},
        {"low", &MassiveAggregate::low},
        {"close", &MassiveAggregate::close},
        {"volume", &MassiveAggregate::volume},
        {"window_start", &MassiveAggregate::window_start},
    };
    // Written out by hand because it asks for more than is read. `ticker` must be here, since
    // `for_each_record` looks it up with `at` after this check; `transactions` has to be present
    // but its cells are not parsed.
    static constexpr std::string_view kRequired[] = {
        "ticker", "volume", "open", "close", "high", "low", "window_start", "transactions",
    };
};

template <>
struct MassiveLayout<MassiveQuote> {
    static constexpr std::string_view kRowName = "quote";
    // Cells are read in this order whatever the order in the file, so a row with two bad cells is
    // reported for the one listed earlier here.
    static constexpr MassiveColumn<MassiveQuote> kColumns[] = {
        {"ticker", &MassiveQuote::ticker},
        {"ask_exchange", &MassiveQuote::ask_exchange},
        {"ask_price", &MassiveQuote::ask_price},
        {"ask_size", &MassiveQuote::ask_size},
        {"bid_exchange", &MassiveQuote::bid_exchange},
        {"bid_price", &MassiveQuote::bid_price},
        {"bid_size", &MassiveQuote::bid_size},
        {"conditions", &MassiveQuote::conditions},
        {"indicators", &MassiveQuote::indicators},
        {"participant_timestamp", &MassiveQuote::participant_timestamp},
        {"sequence_number", &MassiveQuote::sequence_number},
        {"sip_timestamp", &MassiveQuote::sip_timestamp},
        {"tape", &MassiveQuote::tape},
        {"trf_timestamp", &MassiveQuote::trf_timestamp},
    };
    // Required and read columns are the same set, so the reader's lookups succeed once the header
    // check has passed. The table has to keep `ticker`, which the row filter needs as well.
    static constexpr auto kRequired = names_of(kColumns);
};

template <>
struct MassiveLayout<MassiveTrade> {
    static constexpr std::string_view kRowName = "trade";
    // Names are matched against lower-cased header fields, so they must be written in lower case
    // here.
    static constexpr MassiveColumn<MassiveTrade> kColumns[] = {
        {"ticker", &MassiveTrade::ticker},
        {"conditions", &MassiveTrade::conditions},
        {"correction", &MassiveTrade::correction},
        {"exchange", &MassiveTrade::exchange},
        {"id", &MassiveTrade::id},
        {"participant_timestamp", &MassiveTrade::participant_timestamp},
        {"price", &MassiveTrade::price},
        {"sequence_number", &MassiveTrade::sequence_number},
        {"sip_timestamp", &MassiveTrade::sip_timestamp},
        {"size", &MassiveTrade::size},
        {"tape", &MassiveTrade::tape},
        {"trf_id", &MassiveTrade::trf_id},
        {"trf_timestamp", &MassiveTrade::trf_timestamp},
    };
    // Derived as for quotes: dropping a column from the table also stops the header check and the
    // sniffing from asking for it.
    static constexpr auto kRequired = names_of(kColumns);
};
// clang-format on

}  // namespace kestro
