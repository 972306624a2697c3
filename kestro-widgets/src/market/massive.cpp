/*
 * Reads three kinds of vendor CSV, told apart by their header columns, into bars, quotes or
 * trades. The typed parsers share `for_each_record`, which maps the header, filters rows by ticker
 * and has `RecordReader` fill a record from the tables in `MassiveLayout`. `parse_massive_csv`
 * sniffs the header first and ends in bars whatever the kind: aggregates convert row by row, while
 * quotes and trades are gathered into time buckets. The first bad cell in a wanted row fails the
 * whole read.
 */
#include "kestro/market/massive.hpp"

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/dates.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/market/csv_text.hpp"
#include "kestro/market/ohlcv_csv.hpp"

#include "market/massive_schemas.hpp"

namespace kestro {
namespace {

constexpr std::int64_t kRollUpSeconds = 60;
constexpr const char* kEmptyFile = "Massive CSV file is empty";

// Sniffing and reading both start here, so they agree on which line is the header.
DataLines rows_of(std::string_view text) {
    return numbered_data_lines(without_byte_order_mark(text));
}

// Gives the first absent name in the order of `kRequired`, which decides the column an error
// message mentions.
template <typename Record>
std::optional<std::string_view> first_missing_column(const ColumnMap& columns) {
    for (const std::string_view name : MassiveLayout<Record>::kRequired) {
        if (!columns.contains(name)) {
            return name;
        }
    }
    return std::nullopt;
}

// A row may be shorter than its header. A cell past its end reads as empty, which text and list
// fields accept.
std::string_view cell_at(const auto& row, std::size_t index) {
    return index < row.size() ? std::string_view(row[index]) : std::string_view();
}

Result<std::int64_t> parse_int_cell(std::string_view cell, std::size_t line) {
    if (const auto number = parse_int<std::int64_t>(cell)) {
        return *number;
    }
    return failure(fmt::format("line {}: {} is not an integer", line, quote_excerpt(cell)));
}

// Leaves `field` untouched on failure, and lets the `read_cell` overloads share one way of passing
// errors on.
template <typename T>
Result<> store(Result<T> parsed, T& field) {
    if (!parsed) {
        return failure(std::move(parsed.error()));
    }
    field = std::move(*parsed);
    return {};
}

// Assigning to the string copies the cell, so the record does not depend on the splitter's buffer.
Result<> read_cell(std::string_view cell, std::size_t /*line*/, std::string& field) {
    field = cell;
    return {};
}

Result<> read_cell(std::string_view cell, std::size_t line, double& field) {
    return store(parse_number_cell(cell, line), field);
}

Result<> read_cell(std::string_view cell, std::size_t line, std::int64_t& field) {
    return store(parse_int_cell(cell, line), field);
}

Result<> read_cell(std::string_view cell, std::size_t line, std::vector<std::int64_t>& field) {
    return store(parse_int_list_field(cell, line), field);
}

/// Reads rows whose header has all of `Record`'s columns.
template <typename Record>
class RecordReader {
public:
    // `at` throws for an unknown name, so the header must have passed `first_missing_column`
    // first. Positions are stored in the order of `kColumns`, and `read` relies on the same index
    // fitting both.
    explicit RecordReader(const ColumnMap& columns) {
        for (const auto& column : kColumns) {
            positions_.push_back(columns.at(std::string(column.name)));
        }
    }

    Result<Record> read(std::span<const std::string_view> row, std::size_t line) const {
        Record record;
        for (std::size_t i = 0; i < positions_.size(); ++i) {
            // The lambda is compiled once for each member pointer type in the variant. The type of
            // `record.*field` then selects the `read_cell` overload, so no switch on column kinds
            // is needed.
            const auto read_into = [&](auto field) {
                return read_cell(cell_at(row, positions_[i]), line, record.*field);
            };
            if (const Result<> filled = std::visit(read_into, kColumns[i].field); !filled) {
                return failure(filled.error());
            }
        }
        return record;
    }

private:
    static constexpr std::span<const MassiveColumn<Record>> kColumns = MassiveLayout<Record>::kColumns;

    std::vector<std::size_t> positions_;
};

/// Hands each row to `take` as it is read, so that a roll-up never holds its ticks.
template <typename Record, typename Take>
Result<> for_each_record(std::string_view text, TickerFilter ticker, Take take) {
    DataLines rows = rows_of(text);
    const auto header = rows.next();
    if (!header) {
        return failure(kEmptyFile);
    }
    const ColumnMap columns = column_map(split_csv_line(header->text));
    // This must come before the reader is built and "ticker" is looked up, as both use `at`. A
    // missing column thus becomes an error result and not an exception.
    if (const auto missing = first_missing_column<Record>(columns)) {
        return failure(fmt::format("line {}: Massive header is missing required column: {}", header->number, *missing));
    }

    const RecordReader<Record> reader(columns);
    // Looked up apart from the reader because `MassiveAggregate` has no ticker field, though its
    // header must have the column.
    const std::size_t ticker_position = columns.at("ticker");
    CsvSplitter splitter;
    bool any_taken = false;
    while (const auto line = rows.next()) {
        // `row` refers to storage that the next `split` overwrites, so the record must be complete
        // before the loop goes round.
        const auto& row = splitter.split(line->text);
        // Filtering comes before parsing, which saves work and means that a bad number in another
        // ticker's row does not fail the read.
        if (ticker && cell_at(row, ticker_position) != *ticker) {
            continue;
        }
        auto record = reader.read(row, line->number);
        if (!record) {
            return failure(record.error());
        }
        take(std::move(*record));
        any_taken = true;
    }
    // A header without rows, or a filter that matches nothing, is a failure and not an empty list.
    if (!any_taken) {
        return failure(fmt::format("Massive CSV file has no valid {} rows", MassiveLayout<Record>::kRowName));
    }
    return {};
}

// `Item` differs from `Record` when `convert` reshapes rows, as `aggregate_bar` does. By default
// the records are moved in unchanged.
template <typename Record, typename Item = Record, typename Convert = std::identity>
Result<std::vector<Item>> read_list(std::string_view text, TickerFilter ticker, Convert convert = {}) {
    std::vector<Item> items;
    const auto append = [&](Record record) { items.push_back(convert(std::move(record))); };
    if (const auto read = for_each_record<Record>(text, ticker, append); !read) {
        return failure(read.error());
    }
    return items;
}

// Each tick is folded into its bucket and then dropped, so memory grows with the buckets and not
// with the rows.
template <typename Tick>
Result<std::vector<CsvBar>> read_minute_bars(std::string_view text, TickerFilter ticker) {
    BucketMap buckets;
    const auto add = [&](const Tick& tick) { add_tick(buckets, tick, kRollUpSeconds); };
    if (const auto read = for_each_record<Tick>(text, ticker, add); !read) {
        return failure(read.error());
    }
    return bucket_map_to_csv_bars(buckets);
}

// `window_start` is in nanoseconds, and the integer division drops any part of a second before
// formatting.
CsvBar aggregate_bar(const MassiveAggregate& row) {
    return {
        format_unix_seconds(row.window_start / kNanosPerSecond), row.open, row.high, row.low, row.close, row.volume};
}

}  // namespace

std::vector<std::pair<std::string, std::size_t>> header_column_names(std::span<const std::string> fields,
                                                                     std::size_t first_index) {
    std::vector<std::pair<std::string, std::size_t>> names;
    for (const std::string& field : fields) {
        // `names.size()` is read before the new entry goes in, so it is the field's own position.
        // With a `first_index` of 1, the third field gets 3.
        names.emplace_back(ascii_lower(trim(field)), first_index + names.size());
    }
    return names;
}

// If a name occurs twice after trimming and lower-casing, the last position wins.
ColumnMap column_map(std::span<const std::string> header) {
    ColumnMap columns;
    for (const auto& [name, index] : header_column_names(header)) {
        columns[name] = index;
    }
    return columns;
}

// The order of the tests decides for a header that satisfies more than one layout: aggregates come
// first, then quotes, then trades. Extra columns do no harm.
MassiveSchema classify_massive_header(std::span<const std::string> header) {
    const ColumnMap columns = column_map(header);
    if (!first_missing_column<MassiveAggregate>(columns)) {
        return MassiveSchema::Aggs;
    }
    if (!first_missing_column<MassiveQuote>(columns)) {
        return MassiveSchema::Quotes;
    }
    return first_missing_column<MassiveTrade>(columns) ? MassiveSchema::None : MassiveSchema::Trades;
}

MassiveSchema sniff_massive_schema(std::string_view text) {
    const auto header = rows_of(text).next();
    return header ? classify_massive_header(split_csv_line(header->text)) : MassiveSchema::None;
}

Result<std::vector<CsvBar>> parse_massive_aggs(std::string_view text, TickerFilter ticker) {
    return read_list<MassiveAggregate, CsvBar>(text, ticker, aggregate_bar);
}

Result<std::vector<MassiveQuote>> parse_massive_quotes(std::string_view text, TickerFilter ticker) {
    return read_list<MassiveQuote>(text, ticker);
}

Result<std::vector<MassiveTrade>> parse_massive_trades(std::string_view text, TickerFilter ticker) {
    return read_list<MassiveTrade>(text, ticker);
}

Result<std::vector<CsvBar>> parse_massive_csv(std::string_view text, TickerFilter ticker) {
    // Sniffing gives `None` for empty text as well as for an unknown header, so emptiness is
    // tested first to get its own message.
    if (!rows_of(text).next()) {
        return failure(kEmptyFile);
    }
    switch (sniff_massive_schema(text)) {
        case MassiveSchema::Aggs: return parse_massive_aggs(text, ticker);
        case MassiveSchema::Quotes: return read_minute_bars<MassiveQuote>(text, ticker);
        case MassiveSchema::Trades: return read_minute_bars<MassiveTrade>(text, ticker);
        case MassiveSchema::None: break;
    }
    return failure("Massive CSV header not recognised (expected day/minute_aggs_v1, quotes_v1, or trades_v1 columns)");
}

Result<std::vector<CsvBar>> load_massive_file(const std::string& path, TickerFilter ticker) {
    const auto text = read_csv_file(path);
    return text ? parse_massive_csv(*text, ticker) : failure(text.error());
}

// Text with no recognised header, empty text included, goes to the plain parser, whose errors the
// caller then sees.
Result<std::vector<CsvBar>> parse_market_csv(std::string_view text) {
    return sniff_massive_schema(text) == MassiveSchema::None ? parse_ohlcv_csv(text) : parse_massive_csv(text);
}

// A column absent from the header takes the same path as an empty cell, so no exception is thrown
// for it.
Result<std::int64_t> parse_int_field(std::span<const std::string> row, const ColumnMap& columns, std::string_view name,
                                     std::size_t line) {
    const auto column = columns.find(name);
    return parse_int_cell(column == columns.end() ? std::string_view() : cell_at(row, column->second), line);
}

// Blank pieces are skipped, so "1, ,2" gives 1 and 2 and an empty cell gives an empty list. One
// piece that is neither blank nor an integer fails the whole cell. In a CSV row, a list with
// commas must be quoted to arrive here as one cell.
Result<std::vector<std::int64_t>> parse_int_list_field(std::string_view cell, std::size_t line) {
    std::vector<std::int64_t> numbers;
    for (const std::string_view piece : split(cell, ',')) {
        const std::string_view digits = trim(piece);
        if (const auto number = parse_int<std::int64_t>(digits)) {
            numbers.push_back(*number);
        } else if (!digits.empty()) {
            return failure(fmt::format("line {}: {} is not an integer list", line, quote_excerpt(cell)));
        }
    }
    return numbers;
}

}  // namespace kestro
