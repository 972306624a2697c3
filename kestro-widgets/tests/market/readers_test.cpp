#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "kestro/base/process.hpp"
#include "kestro/market/csv_text.hpp"
#include "kestro/market/massive.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro {
namespace {

using BarList = std::vector<CsvBar>;
using Texts = std::vector<std::string>;

const std::string kMark = "\xEF\xBB\xBF";
const std::string kAggs = "ticker,volume,open,close,high,low,window_start,transactions\n";
const std::string kQuotes =
    "ticker,ask_exchange,ask_price,ask_size,bid_exchange,bid_price,bid_size,conditions,indicators,"
    "participant_timestamp,sequence_number,sip_timestamp,tape,trf_timestamp\n";
const std::string kTrades =
    "ticker,conditions,correction,exchange,id,participant_timestamp,price,sequence_number,sip_timestamp,size,tape,"
    "trf_id,trf_timestamp\n";
const std::string kAggsRow = "ABC,1200,10,10.5,11,9.5,1704412800000000000,42\n";
const BarList kAggsBars{{"2024-01-05 00:00:00", 10, 11, 9.5, 10.5, 1200}};

std::string error_of(const auto& result) {
    return result ? "no error" : result.error();
}

TEST(PlainCsv, SkipsWhatIsNoData) {
    const std::string row = "2024-01-02,10,11,9,10.5,1200";
    for (const std::string& text :
         {row, "date,open\n" + row, kMark + "date,open\n" + row, "title\r\n\n  # note\n " + row + ",x,y \r\n"}) {
        EXPECT_EQ(parse_market_csv(text), (BarList{{"2024-01-02", 10, 11, 9, 10.5, 1200}})) << text;
    }
    EXPECT_EQ(parse_ohlcv_csv("20240102,+1.,.5,2e3,-4"), (BarList{{"20240102", 1, 0.5, 2000, -4, 0}}));
}

TEST(PlainCsv, RoundsDecimalsOfAnyLengthLikeTheCLibrary) {
    std::mt19937_64 random(1);
    for (int round = 0; round < 5'000; ++round) {
        std::string number = std::to_string(random() >> (round % 64));
        number.insert(random() % (number.size() + 1), ".");
        ASSERT_EQ(parse_ohlcv_csv("20240102,1,2,3," + number).value().at(0).close, std::stod(number)) << number;
    }
}

TEST(PlainCsv, NamesTheFirstBadLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no data rows (empty file, or header only)"},
        {"date,open\n", "no data rows (empty file, or header only)"},
        {"h\n\n#\n20240102,1,2,3", "line 4: expected at least 5 columns (date,open,high,low,close), got 4"},
        {"1234567,nan,2,3,4",
         R"(line 1: bad date "1234567" (expected YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, or epoch seconds))"},
        {"2024-01-02, 10,11,9,10.5", R"(line 1: " 10" is not a finite number)"},
        {"2024-01-02,1,2,3,4,", R"(line 1: "" is not a finite number)"},
        {"2024-01-02,1,1e999,x,4", R"(line 1: "1e999" is not a finite number)"},
        {"2024-01-02,1,2,3,4.5.6", R"(line 1: "4.5.6" is not a finite number)"},
        {kMark + "2024-01-02,1,2,3,4",
         R"(line 1: bad date "\u{feff}2024-01-02" (expected YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, or epoch seconds))"},
        {"h\nh", "line 2: expected at least 5 columns (date,open,high,low,close), got 1"},
        // A huge cell is shown by its start and its size, never whole.
        {"2024-01-02,1,2,3," + std::string(10'000'000, '7') + "x",
         R"(line 1: ")" + std::string(64, '7') + R"("... (10000001 bytes) is not a finite number)"},
        {"h\n" + std::string(1'000'000, 'y') + ",1,2,3,4",
         R"(line 2: bad date ")" + std::string(64, 'y') +
             R"("... (1000000 bytes) (expected YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, or epoch seconds))"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(error_of(parse_ohlcv_csv(text)), message);
    }
}

TEST(PlainCsv, WritesWhatReadsBack) {
    const BarList bars{{"2024/01/05 09:30", 100, 0.1 + 0.2, 1e-7, -0.0, 1500.5}};
    const std::string text = write_ohlcv_csv(bars);
    EXPECT_EQ(text, "date,open,high,low,close,volume\n2024/01/05 09:30,100,0.30000000000000004,0.0000001,-0,1500.5\n");
    EXPECT_EQ(parse_ohlcv_csv(text), bars);
}

TEST(CsvDates, ReadsOnlyInstantsThatExist) {
    constexpr std::int64_t kFifth = 1'704'412'800;  // 2024-01-05
    const std::pair<std::string_view, std::int64_t> cases[] = {
        {" 2024/01-05 ", kFifth},
        {"20240105", kFifth},
        {"1704412800", kFifth},
        {"2024-01-05T09:30:00", kFifth + 34'200},
        {"2024-01-05 23:59:60", kFifth + 86'400},
        {"2024-02-29", kFifth + std::int64_t{55} * 86'400},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(parse_date_time(text), seconds * 1'000'000'000) << text;
    }
    for (const char* text : {"", "1234567", "12345678", "2023-02-29", "2024-01-00", "2024-01-05x", "2024-01-05T09:30",
                             "2024-01-05T09:30:00Z", "2024-01-05 24:00:00", "9999-12-31", "00010101", "9223372037",
                             "12345678901234567890"}) {
        EXPECT_EQ(parse_date_time(text), std::nullopt) << text;
    }
}

TEST(CsvDates, UnreadableOnesCountDaysAndSaturate) {
    const BarList bars{{"1970-01-02", 1, 2, 3, 4, 5}, {"soon"}};
    std::vector<Bar> converted = csv_bars_to_bars(bars);
    EXPECT_EQ(converted[0], (Bar{1, 2, 3, 4, 5, 86'400'000'000'000}));
    EXPECT_EQ(converted[1].time, 1'767'312'000'000'000'000);
    csv_bars_to_bars(bars, 1'000'000, converted);
    EXPECT_EQ(converted.at(3).time, std::numeric_limits<std::int64_t>::max());
}

TEST(CsvText, SplitsOutsideQuotes) {
    const std::pair<std::string_view, Texts> cases[] = {
        {"", {""}},
        {" x , y ,", {"x", "y", ""}},
        {R"(" a,b ",c)", {"a,b", "c"}},
        {R"("a""b","")", {"a\"b", ""}},
        {R"(ab"c,d"e,"f,g)", {"abc,de", "f,g"}},
    };
    for (const auto& [line, fields] : cases) {
        EXPECT_EQ(split_csv_line(line), fields) << line;
    }
}

TEST(CsvText, ScansForLinesOfAKind) {
    LineReader reader("\n #a \n#b\n c\nd\n /e\nf");
    EXPECT_EQ(next_nonblank_line(reader), "#a");
    EXPECT_EQ(next_uncommented_line(reader), "c");
    EXPECT_EQ(next_slash_line(reader), "/e");
    EXPECT_EQ(next_slash_line(reader), std::nullopt);
}

std::string gzipped(const test::TempDir& dir, const std::string& name, std::string_view bytes) {
    const std::string path = dir.write(name, bytes);
    EXPECT_EQ(run_command({"gzip", path}).code, 0);
    return path + ".gz";
}

TEST(CsvFile, InflatesByEndingAndReportsEachFailure) {
    const test::TempDir dir;
    const std::string packed = gzipped(dir, "aggs", kAggs + kAggsRow);
    EXPECT_EQ(load_massive_file(packed), kAggsBars);
    EXPECT_EQ(read_csv_file(dir.write("plain.GZ", "text")), "text");

    EXPECT_EQ(error_of(read_csv_file(packed, 10)), "cannot gunzip " + packed + ": output exceeds 10 bytes");
    const std::string binary = gzipped(dir, "binary", "\xFF");
    EXPECT_EQ(error_of(read_csv_file(binary)), binary + " is not valid UTF-8");
    EXPECT_EQ(error_of(load_massive_file("/none")), "cannot open CSV file /none: No such file or directory");
    // As an option, this would name a suffix and leave gzip reading its empty input.
    EXPECT_EQ(error_of(read_csv_file("-S.gz")), "cannot gunzip -S.gz: gzip: -S.gz: No such file or directory");

    const test::ScopedEnv no_gzip("PATH", dir.path());
    EXPECT_EQ(error_of(read_csv_file("a.gzip")), "cannot run gzip to read a.gzip: No such file or directory");
}

TEST(Massive, FindsColumnsByName) {
    const std::string shuffled = "open, Transactions,LOW,high,close,open,volume,window_start,ticker\n";
    EXPECT_EQ(parse_market_csv(kMark + "\n" + kAggs + kAggsRow), kAggsBars);
    EXPECT_EQ(parse_massive_csv(shuffled + "x,x,9.5,11,10.5,10,1200,+1704412800999999999,ABC"), kAggsBars);
    EXPECT_EQ(parse_massive_csv(kAggs + "abc,unreadable\n" + kAggsRow, "ABC"), kAggsBars);
    EXPECT_EQ(sniff_massive_schema("volume,open,close,high,low,window_start,transactions," + kQuotes),
              MassiveSchema::Aggs);
}

TEST(Massive, ReadsEveryFieldOfATick) {
    EXPECT_EQ(parse_massive_quotes(kQuotes + R"(A,1,2,3,4,5,6,"12, 37,",,7,8,9,10,11)"),
              (std::vector<MassiveQuote>{{"A", 1, 2, 3, 4, 5, 6, {12, 37}, {}, 7, 8, 9, 10, 11}}));
    EXPECT_EQ(parse_massive_trades(kTrades + "A,1,2,3,id,4,5,6,7,8,9,trf,10"),
              (std::vector<MassiveTrade>{{"A", {1}, 2, 3, "id", 4, 5, 6, 7, 8, 9, "trf", 10}}));

    const ColumnMap columns = column_map(Texts{"a", " B"});
    EXPECT_EQ(parse_int_field(Texts{"1", "-2"}, columns, "b", 3), -2);
    EXPECT_EQ(error_of(parse_int_field(Texts{"1"}, columns, "c", 3)), R"(line 3: "" is not an integer)");
}

TEST(Massive, RefusesBadFiles) {
    const std::pair<std::string, std::string> cases[] = {
        {kMark + " \n", "Massive CSV file is empty"},
        {"date", "Massive CSV header not recognised (expected day/minute_aggs_v1, quotes_v1, or trades_v1 columns)"},
        {kAggs, "Massive CSV file has no valid aggs rows"},
        {kQuotes, "Massive CSV file has no valid quote rows"},
        {kTrades, "Massive CSV file has no valid trade rows"},
        {kAggs + "\n# note", R"(line 3: "" is not a finite number)"},
        {kAggs + "A,v,o,c,h,l,1", R"(line 2: "o" is not a finite number)"},
        {kAggs + "A,1,1,1,1,1,1.7e18", R"(line 2: "1.7e18" is not an integer)"},
        {kTrades + "A,12;37", R"(line 2: "12;37" is not an integer list)"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(error_of(parse_massive_csv(text)), message);
    }
    EXPECT_EQ(error_of(parse_massive_aggs("\nticker")), "line 2: Massive header is missing required column: volume");
    EXPECT_EQ(error_of(parse_massive_trades("")), "Massive CSV file is empty");
}

TEST(Massive, RollsTicksUpByMinuteInFileOrder) {
    const std::string trades = kTrades +
                               "A,,0,0,,0,7,0,60000000000,1,0,,0\n"
                               "A,,0,0,,0,10,0,59999999999,100,0,,0\n"
                               "A,,0,0,,0,12,0,-1,50,0,,0\n"
                               "A,,0,0,,0,11,0,0,25,0,,0\n";
    const BarList bars{{"1970-01-01 00:00:00", 10, 12, 10, 11, 175}, {"1970-01-01 00:01:00", 7, 7, 7, 7, 1}};
    EXPECT_EQ(parse_massive_csv(trades), bars);
    EXPECT_EQ(trades_to_bars(parse_massive_trades(trades).value(), 60), bars);

    const std::string quotes = kQuotes + "A,0,11,2,0,10,3,,,0,0,-1500000000,0,0";
    EXPECT_EQ(parse_massive_csv(quotes), (BarList{{"1969-12-31 23:59:00", 10.5, 10.5, 10.5, 10.5, 5}}));
    EXPECT_TRUE(quotes_to_bars(parse_massive_quotes(quotes).value(), 0).empty());
}

}  // namespace
}  // namespace kestro
