#include "kestro/codec/png.hpp"

#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "kestro/base/process.hpp"
#include "kestro/codec/zlib.hpp"
#include "kestro/options/screenshot_file.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Png {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    char depth = 8;
    char type = 0;
    char interlace = 0;
    std::string palette;
    Bytes rows{0, 0};
    std::optional<std::string> stream;  ///< in place of the rows, stored

    std::string file() const {
        std::string header;
        for (const std::uint32_t side : {width, height}) {
            header += {char(side >> 24), char(side >> 16), char(side >> 8), char(side)};
        }
        header += {depth, type, 0, 0, interlace};
        const std::string image_data = stream.value_or(zlib_stored(rows));
        std::string png = "\x89PNG\r\n\x1A\n";
        write_png_chunk(png, "IHDR", header);
        write_png_chunk(png, "PLTE", palette);
        write_png_chunk(png, "IDAT", image_data.substr(0, 3));
        write_png_chunk(png, "IDAT", image_data.substr(3));
        return png;
    }
};

TEST(Png, FlattensEveryColorTypeAndFilter) {
    const std::pair<Png, Bytes> cases[] = {
        {{.rows = {0, 7, 99, 99}}, {7, 7, 7}},
        {{.depth = 16, .type = 2, .rows = {0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}}, {0x12, 0x56, 0x9A}},
        {{.width = 2, .type = 3, .palette = "abcdefg", .rows = {0, 0, 9}}, {'a', 'b', 'c', 'd', 'e', 'f'}},
        {{.width = 2, .type = 4, .rows = {0, 0, 0, 0, 255}}, {255, 255, 255, 0, 0, 0}},
        {{.type = 6, .rows = {0, 10, 100, 200, 128}}, {132, 177, 227}},
        {{.width = 2, .type = 2, .rows = {1, 1, 2, 200, 1, 1, 100}}, {1, 2, 200, 2, 3, 44}},
        {{.height = 2, .rows = {2, 5, 2, 6}}, {5, 5, 5, 11, 11, 11}},
        {{.width = 0, .height = 3, .rows = {9, 9, 9}}, {}},
        {{.width = 0xFFFFFFFF, .height = 0, .depth = 16, .type = 6}, {}},
    };
    for (const auto& [png, rgb] : cases) {
        EXPECT_EQ(decode_png(png.file()), (PrintImage{rgb, png.width, png.height})) << int{png.type};
    }
    // Below a plain row an averaged one, then one where Paeth picks up, up-left and left in turn.
    const Bytes rows{0, 200, 250, 0, 0, 3, 0, 231, 85, 0, 4, 206, 10, 0, 1};
    const Bytes grey{200, 250, 0, 0, 100, 150, 160, 80, 50, 110, 110, 81};
    const Bytes rgb = decode_png(Png{.width = 4, .height = 3, .rows = rows}.file()).value().rgb;
    for (std::size_t i = 0; i < grey.size(); ++i) {
        EXPECT_EQ(rgb.at(3 * i), grey[i]) << i;
    }
}

TEST(Png, NamesWhatIsWrong) {
    const std::string sound = Png{}.file();
    const std::pair<std::string, std::string> cases[] = {
        {sound.substr(1), "not a PNG file"},
        {sound.substr(0, 40), "PNG missing IHDR/IDAT"},
        {sound.substr(0, sound.size() - 9), "truncated stored block data"},
        {Png{.interlace = 1}.file(), "interlaced PNG not supported"},
        {Png{.depth = 4, .type = 3}.file(), "PNG bit depth 4 not supported"},
        {Png{.type = 5}.file(), "PNG colour type 5 not supported"},
        {Png{.type = 3, .palette = "ab"}.file(), "palette PNG without PLTE"},
        {Png{.height = 2}.file(), "truncated PNG pixel data"},
        {Png{.width = 0xFFFFFFFF, .height = 0xFFFFFFFF, .type = 6}.file(), "truncated PNG pixel data"},
        {Png{.width = 20'000, .height = 20'000}.file(), "PNG of 20000x20000 pixels is too large"},
        {Png{.rows = {5, 0}}.file(), "bad PNG filter 5"},
    };
    for (const auto& [png, message] : cases) {
        EXPECT_EQ(decode_png(png), failure(message)) << message;
    }
    EXPECT_TRUE(decode_png(sound.substr(0, sound.size() - 8)));
    EXPECT_EQ(encode_png_rgb(2, 1, Bytes(5)), failure("rgb length does not match dimensions"));
}

// The whole stream is inflated, so a fault after the last pixel row is still reported, and before any check of
// the rows themselves.
TEST(Png, InflatesTheWholeStream) {
    const std::string header("\x78\x01", 2);
    const std::string pixels("\x00\x02\x00\xFD\xFF\x00\x07", 7);  // a stored block that is not the last
    const std::string bad_filter("\x00\x02\x00\xFD\xFF\x05\x07", 7);
    const std::string final_block("\x01\x01\x00\xFE\xFF\x2A", 6);
    const std::pair<std::string, Result<PrintImage>> cases[] = {
        {header + pixels, failure("truncated deflate stream")},
        {header + pixels + "\x07", failure("invalid deflate block type")},
        {header + pixels + std::string("\x00\x05\x00", 3), failure("truncated stored block")},
        {header + pixels + std::string("\x00\x05\x00\x00\x00", 5), failure("stored block length check failed")},
        {header + bad_filter, failure("truncated deflate stream")},
        // Fixed codes: the literals 0 and 7, then a match three bytes back when only two exist.
        {header + std::string("\x63\x60\x07\x22\x00", 5), failure("deflate distance too far back")},
        {header + bad_filter + final_block, failure("bad PNG filter 5")},
        // After the final block nothing is read, and bytes beyond the pixel rows are ignored.
        {header + pixels + final_block + "garbage", PrintImage{{7, 7, 7}, 1, 1}},
    };
    for (const auto& [stream, expected] : cases) {
        EXPECT_EQ(decode_png(Png{.stream = stream}.file()), expected) << stream.size();
    }
}

TEST(Png, DemoFigureHasItsBars) {
    const Bytes rgb = decode_png(demo_figure_png(480, 240)).value().rgb;
    std::vector<int> heights(10);
    for (std::size_t pixel = 0; pixel < rgb.size() / 3; pixel += 48) {
        heights[pixel / 48 % 10] += rgb[3 * pixel] == 46 ? 1 : 0;
    }
    EXPECT_EQ(heights, (std::vector{29, 0, 103, 0, 177, 0, 101, 0, 175, 0}));
}

TEST(ScreenshotFile, IsAValidPngInANewFolder) {
    const test::TempDir dir;
    RgbImage image{200, 150, Bytes(90'000)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<std::uint8_t>(i % 251);
    }
    ASSERT_TRUE(write_png(dir.path("shots/a.png"), image));
    const CommandOutput check = run_command({"pngcheck", dir.path("shots/a.png")});
    EXPECT_EQ(check.code, 0) << check.stdout_text;
    EXPECT_TRUE(decode_png(dir.read("shots/a.png")) == (PrintImage{image.pixels, 200, 150}));

    EXPECT_TRUE(
        write_png(dir.path("shots"), image).error().starts_with("cannot write screenshot " + dir.path("shots: ")));
    EXPECT_TRUE(write_png(dir.path("shots/a.png/b/c.png"), image).error().starts_with("Not a directory"));
    for (const RgbImage& empty : {RgbImage{0, 0, {}}, RgbImage{0, 5, {}}, RgbImage{4, 0, {}}}) {
        EXPECT_EQ(write_png(dir.path("empty/a.png"), empty),
                  failure(fmt::format("cannot write screenshot {}: an image of {}x{} pixels is empty",
                                      dir.path("empty/a.png"), empty.width, empty.height)));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path("empty")));
    std::string end;
    png_chunk(end, "IEND", "");
    EXPECT_EQ(end, std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));

    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(write_png(dir.path("pipe"), image).error(),
              "cannot write screenshot " + dir.path("pipe") + ": not a regular file");
    const auto written = [&] {
        const test::FileSizeLimit full_disk(1000);
        return write_png(dir.path("shots/a.png"), image);
    }();
    EXPECT_EQ(written.error(), "cannot write screenshot " + dir.path("shots/a.png") + ": File too large");
    EXPECT_TRUE(decode_png(dir.read("shots/a.png")) == (PrintImage{image.pixels, 200, 150}));
    EXPECT_EQ(dir.list("shots"), std::vector<std::string>{"a.png"});
}

}  // namespace
}  // namespace kestro
