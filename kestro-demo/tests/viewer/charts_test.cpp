/*
 * Checks CSV loading through the real program. Four texts describe the same two minutes in
 * different layouts, so their charts must be equal pixel by pixel, plain or gzipped. The second
 * test covers data that is refused, by its message and exit code.
 */
#include <gtest/gtest.h>

#include "kestro/testing/x_server.hpp"
#include "kestro/x11/image_checks.hpp"

#include "running_viewer.hpp"

namespace kestro::test {
namespace {

// Two minutes from 2024-01-02 00:00:00 UTC, which each of the files below describes.
constexpr std::string_view kPlain = "2024-01-02 00:00:00,10,12,10,12,6\n2024-01-02 00:01:00,11,11,11,11,2\n";

// Starts with a UTF-8 byte order mark, has close before high and low, and gives times in
// nanoseconds since 1970.
constexpr std::string_view kAggregates =
    "\xEF\xBB\xBFticker,volume,open,close,high,low,window_start,transactions\n"
    "A,6,10,12,12,10,1704153600000000000,2\nA,2,11,11,11,11,1704153660000000000,1\n";

// The price is the middle of ask and bid: (11 + 9) / 2 = 10, then 12, then 11. The volume is the
// sum of both sizes, so the first minute has 2 + 4 = 6 and the second 2.
constexpr std::string_view kQuotes =
    "ticker,ask_exchange,ask_price,ask_size,bid_exchange,bid_price,bid_size,conditions,indicators,"
    "participant_timestamp,sequence_number,sip_timestamp,tape,trf_timestamp\n"
    "A,1,11,1,1,9,1,,,1704153600000000000,1,1704153600000000000,1,0\n"
    "A,1,13,2,1,11,2,,,1704153630000000000,2,1704153630000000000,1,0\n"
    "A,1,12,1,1,10,1,,,1704153660000000000,3,1704153660000000000,1,0\n";

// The trades at 10 and 12 form the first minute, with a volume of 2 + 4 = 6. The trade at 11 is
// the whole second minute.
constexpr std::string_view kTrades =
    "ticker,conditions,correction,exchange,id,participant_timestamp,price,sequence_number,sip_timestamp,size,tape,"
    "trf_id,trf_timestamp\n"
    "A,,0,1,a,1704153600000000000,10,1,1704153600000000000,2,1,0,0\n"
    "A,,0,1,b,1704153630000000000,12,2,1704153630000000000,4,1,0,0\n"
    "A,,0,1,c,1704153660000000000,11,3,1704153660000000000,2,1,0,0\n";

TEST(Charts, VendorFilesGiveThePlainFilesPicture) {
    const XServer server;
    const TempDir dir;
    const auto picture = [](const std::string& path) { return screenshot_of({"StockVWAP", "--csv", path}); };
    const RgbImage expected = picture(dir.write("plain.csv", kPlain));
    // Without this, charts that all came out blank would pass as equal.
    EXPECT_GE(count_distinct_colours(expected), 5U);
    for (const std::string_view text : {kAggregates, kQuotes, kTrades}) {
        const std::string path = dir.write("vendor.csv", text);
        EXPECT_EQ(picture(path), expected) << text;
        // gzip replaces the file by `vendor.csv.gz`. From the second round on, one is there
        // already, and `--force` overwrites it.
        ASSERT_EQ(run_command({"gzip", "--force", path}).code, 0);
        EXPECT_EQ(picture(path + ".gz"), expected) << text;
    }
}

TEST(Charts, RefusedDataEndsWithItsMessage) {
    const XServer server;
    const TempDir dir;
    const CommandOutput overlay = run_demo({"StockArrow", "--csv", dir.write("a.csv", kPlain)});
    EXPECT_EQ(overlay.code, 2);
    EXPECT_TRUE(overlay.stderr_text.starts_with("kestro-demo: --csv: StockArrow is a drawing/annotation overlay"));
    // The blank before 10 makes the number invalid.
    const CommandOutput bad = run_demo({"IndRSI", "--csv", dir.write("b.csv", "2024-01-02, 10,11,9,10\n")});
    EXPECT_EQ(std::pair(bad.code, bad.stderr_text),
              std::pair(2, std::string("kestro-demo: --csv: line 1: \" 10\" is not a finite number\n")));
    // Plain text under a .gz name fails while it is read, which gives 1. Data that was read but
    // refused gives 2.
    EXPECT_EQ(run_demo({"XGraph", "--csv", dir.write("c.csv.gz", kPlain)}).code, 1);
}

}  // namespace
}  // namespace kestro::test
