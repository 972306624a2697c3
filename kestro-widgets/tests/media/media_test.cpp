/*
 * Checks the media models and the panels that draw them. Models clamp their numbers and turn
 * unusable files into empty results, and the panels are painted into a recorder whose calls are
 * then inspected. Files and player programs are made in temporary directories, so the tests need
 * neither real media nor an installed player.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/media/demo.hpp"
#include "kestro/gui/media/panel.hpp"
#include "kestro/media/image_preview.hpp"
#include "kestro/media/thumbnail_grid.hpp"
#include "kestro/media/video_player.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::media {
namespace {

using Texts = std::vector<std::string>;

TEST(ImagePreview, DescribesItsImageAndClampsItsZoom) {
    ImagePreview preview{thumbnail_items(5, 7).front()};
    EXPECT_EQ(preview.zoom_by(100), 8.0);
    // NaN leaves the zoom at 8, since it would otherwise pass through every later multiplication.
    EXPECT_EQ(preview.zoom_by(kNaN), 8.0);
    EXPECT_EQ(preview.zoom_by(0.001), 0.1);
    EXPECT_EQ(preview.info(), "photo-005.jpg  640x520  zoom 0.10");
    EXPECT_EQ(ImagePreview().info(), "no image");
}

TEST(VideoPlayer, PrefersGstreamerThenFfplay) {
    const test::TempDir dir;
    // Only these two directories are searched, so players installed on the machine cannot change
    // the result. They gain their programs step by step below.
    const test::ScopedEnv path("PATH", dir.path("a") + ":" + dir.path("b"));
    const MediaItem clip{.path = "/clip.mp4"};
    EXPECT_EQ(probe_media_backend().name, std::nullopt);
    dir.write("a/ffmpeg", "");
    EXPECT_EQ(probe_media_backend().name, "ffmpeg");
    // ffmpeg alone is found as a backend but cannot show a clip, so the player still falls back.
    EXPECT_TRUE(VideoPlayer(clip).is_fallback());
    const std::string ffplay = dir.write("b/ffplay", "");
    // The backend is called ffmpeg, but the path shown is that of ffplay, the program that plays.
    EXPECT_EQ(VideoPlayer(clip).backend_description(), "backend: ffmpeg (" + ffplay + ")");
    const std::string gstreamer = dir.write("b/gst-launch-1.0", "");
    EXPECT_EQ(VideoPlayer(clip).backend_description(), "backend: gstreamer (" + gstreamer + ")");
    EXPECT_TRUE(VideoPlayer(sample_playlist(0).back()).is_fallback());
}

TEST(VideoPlayer, APathCannotChangeTheCommand) {
    // The leading ./ makes ffplay read the name as a file and not as an option.
    EXPECT_EQ(player_command("ffmpeg", "ffplay", "-i.mp4"), (Texts{"ffplay", "-autoexit", "./-i.mp4"}));
    // gst-launch splits its pipeline at spaces and exclamation marks, so both must be
    // percent-encoded in the URI.
    EXPECT_EQ(player_command("gstreamer", "gst", "/a ! b"), (Texts{"gst", "playbin", "uri=file:///a%20%21%20b"}));
    EXPECT_EQ(player_command("other", "ffplay", "/a"), std::nullopt);
}

TEST(VideoPlayer, TimesAreClamped) {
    VideoPlayer player(sample_playlist(0).back());
    EXPECT_EQ(player.seek_fraction(1.5), 95.0);
    EXPECT_EQ(player.seek_fraction(-1), 0.0);
    EXPECT_EQ(VideoPlayer().seek_fraction(0.5), 0.0);
    using Pair = Timeline::Pair;
    // The first number is cut to 1e7 and the infinite second becomes 0. In the first pair -5 is
    // raised to 0 and the ends are put in order. The second pair is held between 1 and 1,000,000.
    EXPECT_EQ(clamp_timeline(2e7, kInfinity, Pair(900, -5), Pair(0, 5'000'000)),
              (Timeline{1e7, 0, Pair(0, 900), Pair(1, 1'000'000)}));
}

TEST(Thumbnail, GradientRunsFromTheSeedColourAndWraps) {
    const Thumbnail image = render_thumbnail(thumbnail_items(0, 1).front(), 128).value();
    // The height keeps the 640 by 400 shape: 128 * 400 / 640 = 80.
    EXPECT_EQ(image.height, 80);
    ASSERT_EQ(image.rgb.size(), 128U * 80 * 3);
    EXPECT_EQ(std::vector<int>(image.rgb.begin(), image.rgb.begin() + 3), (std::vector{37, 91, 53}));
    // Each channel wraps at 256, so the last pixel's red is 37 + 253 - 256 = 34.
    EXPECT_EQ(std::vector<int>(image.rgb.end() - 3, image.rgb.end()),
              (std::vector{37 + 253 - 256, 91 + 251 - 256, 53 + 252 - 256}));
    // Scaling to 128 wide would need 256,000,000,000 rows, so the size must be refused before
    // memory is reserved.
    EXPECT_FALSE(render_thumbnail({.width = 1, .height = 2'000'000'000}, 128));
    EXPECT_FALSE(render_thumbnail({.width = 1, .height = 1}, 0));
}

TEST(Thumbnail, PpmIsScaledByNearestNeighbour) {
    const test::TempDir dir;
    // Just one whitespace byte ends the header, so the newline and space after it are already
    // pixel data. The bytes after DEF are ignored.
    const MediaItem item{.path = dir.write("a.ppm", "P6\n2 2\n255\n\n \xFFxyzABCDEFextra")};
    const std::vector<std::uint8_t> rgb = render_thumbnail(item, 3).value().rgb;
    // Three output columns read source columns 0, 0 and 1, and the rows do the same. That doubles
    // the first pixel across and down.
    EXPECT_EQ(std::string(rgb.begin(), rgb.end()), "\n \xFF\n \xFFxyz\n \xFF\n \xFFxyzABCABCDEF");
}

TEST(Thumbnail, UnusableFilesGiveNone) {
    const test::TempDir dir;
    const Texts files{
        "P6 1 1 255 abc",
        "P6\n1  1\n255\nabc",
        "P6\n0 1\n255\nabc",
        "P6\n1 1\n255\nab",
        "P6\n1 1\n65535\nabcdef",
        "P6\n1 1\n# note\n255\nabc",
        "P6\n2147483647 2147483647\n255\nabc",
        "P6\n1 2000\n255\n" + std::string(6000, 'x'),
    };
    for (const std::string& bytes : files) {
        // Among the refused files are two bytes of pixels where three are needed, and a complete 1
        // by 2000 image that would grow to 256,000 rows at this width.
        EXPECT_FALSE(render_thumbnail({.path = dir.write("bad.ppm", bytes)}, 128)) << bytes.substr(0, 40);
    }
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    // Opening a pipe without a writer normally blocks, so reading it like a plain file would hang
    // here.
    EXPECT_FALSE(render_thumbnail({.path = dir.path("pipe")}, 128));
}

TEST(ThumbnailCache, EvictsTheLeastRecentlyUsedButNeverTheNewest) {
    ThumbnailCache cache(24);  // two images of 2 x 2
    // A 2 by 2 image takes 12 bytes, so two fit. The second use of a makes b the oldest, and c
    // pushes b out.
    for (const char* name : {"a", "b", "a", "c", "a"}) {
        cache.get({.name = name, .width = 1, .height = 1}, 2);
    }
    EXPECT_EQ(cache.hits(), 2U);
    EXPECT_EQ(cache.evictions(), 1U);
    // The width is part of the key, so this is a miss. Its 48 bytes exceed the limit of 24, yet
    // the newest image stays and all others go.
    EXPECT_EQ(cache.get({.name = "a", .width = 1, .height = 1}, 4)->width, 4);
    EXPECT_EQ(cache.get({.path = "/no/such/file"}, 2), nullptr);
    // The misses are a, b, c, the wider a and the unreadable file, which is counted but not
    // stored.
    EXPECT_EQ(cache.misses(), 5U);
    EXPECT_EQ(cache.size(), 1U);
    EXPECT_EQ(cache.used_bytes(), 48U);
}

TEST(ThumbnailGrid, ShowsTheRowsInViewAndOneMore) {
    ThumbnailGrid grid(sample_playlist(24), 528, 310);
    // 25 items in three columns make nine rows of 156, or 1404. Two rows show in 310, and one more
    // gives items 0 to 8.
    EXPECT_EQ(grid.visible_range(), (VisibleRange{0, 9, 1404, 0}));
    grid.scroll = 10'000;
    // Scrolling past the end stops at the last three rows, which start at item 6 * 3 = 18.
    EXPECT_EQ(grid.visible_range(), (VisibleRange{18, 25, 1404, 6}));
    EXPECT_EQ(grid.set_zoom(0.5), 192);
    EXPECT_EQ(grid.set_zoom(7), 320);
    EXPECT_EQ(ThumbnailGrid({}, 10, 10).visible_range(), VisibleRange{});
    // Even a view too small for a cell keeps one column, so one row and the extra one hold two
    // items.
    EXPECT_EQ(ThumbnailGrid(sample_playlist(4), 10, 10).visible_range().end, 2U);
}

TEST(MediaPanels, GridDrawsOnlyTheCellsThatFit) {
    test::RecordingPainter painter;
    thumbnail_grid_page(painter, {}, {0, 0, 700, 420});
    EXPECT_TRUE(painter.find_text("visible 12/25"));
    EXPECT_TRUE(painter.find_text("photo-007.jpg"));
    // The 12 in the status line includes the extra row, whose cells lie outside the panel and are
    // not drawn.
    EXPECT_FALSE(painter.find_text("photo-008.jpg"));
    EXPECT_EQ(painter.calls_of(test::Op::DrawRect).back().box, (Rect{11, 79, 133, 85}));
    draw_thumbnail_grid(painter, {}, {0, 0, 900, 420}, 1000, false);
    EXPECT_EQ(painter.texts().back(), "thumb 320px visible 0/0 cache 0");
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).back().box, (Rect{398, 56, 16, 16}));
}

TEST(MediaPanels, PlayerAndPreviewClampTheirSettings) {
    test::RecordingPainter painter;
    draw_video_player(painter, {}, {0, 0, 560, 380}, 1.7);
    EXPECT_TRUE(painter.find_text("> 0:33 / 1:35  vol 100%"));
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).back().box, (Rect{16, 316, 184, 12}));
    draw_image_preview(painter, {}, {0, 0, 480, 360}, 20);
    EXPECT_EQ(painter.texts().back(), "photo-000.jpg  640x400  zoom 8.00");
    // The 640 by 400 image is first fitted to 384 by 240, then enlarged 8 times. It stays centred
    // on x = -1296 + 3072 / 2 = 240, the middle of the panel.
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).back().box, (Rect{-1296, -782, 3072, 1920}));
}

TEST(MediaPanels, PagesPaintAtAnySize) {
    for (const auto page : {thumbnail_grid_page, video_player_page, image_preview_page}) {
        // The smallest sizes leave no room after the margins, so the pages must draw no text
        // instead of working with negative sizes.
        for (const int size : {0, 20, 1'000'000}) {
            test::RecordingPainter painter;
            page(painter, {}, {0, 0, size, size});
            EXPECT_EQ(painter.texts().empty(), size <= 20);
        }
    }
}

}  // namespace
}  // namespace kestro::media
