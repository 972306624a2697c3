/*
 * Finds an external program that can play a media item, builds its command line and keeps the
 * playback position. The search runs once, when a `VideoPlayer` is constructed, and `is_fallback`
 * then tests whether that result and the item yield a command. `clamp_timeline` stands apart and
 * brings a position, duration, selection and frame rate into fixed limits.
 */
#include "kestro/media/video_player.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "kestro/base/file_uris.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/process.hpp"

namespace kestro::media {
namespace {

struct Presenter {
    std::string_view program;
    std::string_view backend_name;
};

// Order is preference, as the first program found wins. The last entry still names a backend, but
// `player_command` has no command for it, so the player reports the fallback.
constexpr std::array kPresenters{
    Presenter{"gst-launch-1.0", "gstreamer"},
    Presenter{"ffplay", "ffmpeg"},
    Presenter{"ffmpeg", "ffmpeg"},
};

constexpr double kMaxSeconds = 1e7;
constexpr std::int64_t kMaxFrame = 1'000'000'000;
constexpr std::int64_t kMaxRateNumerator = 10'000'000;
constexpr std::int64_t kMaxRateDenominator = 1'000'000;

double clamp_seconds(double seconds) {
    // Infinity becomes 0, not the maximum, because it is tested before the clamp.
    return std::isfinite(seconds) ? clamp_to(seconds, 0.0, kMaxSeconds) : 0.0;
}

}  // namespace

MediaBackend probe_media_backend() {
    for (const Presenter& presenter : kPresenters) {
        if (auto program = find_in_path(presenter.program)) {
            return {std::string(presenter.backend_name), std::move(program)};
        }
    }
    return {};
}

std::optional<std::vector<std::string>> player_command(std::string_view backend_name, const std::string& program,
                                                       const std::string& path) {
    using Arguments = std::vector<std::string>;
    if (backend_name == "gstreamer") {
        // The `uri` property takes a URI, so a plain path has to be converted.
        return Arguments{program, "playbin", "uri=" + clipboard::path_to_file_uri(path)};
    }
    if (backend_name == "ffmpeg" && program.ends_with("ffplay")) {
        // A leading dash would make the path an option.
        return Arguments{program, "-autoexit", path.starts_with('-') ? "./" + path : path};
    }
    return std::nullopt;
}

VideoPlayer::VideoPlayer(std::optional<MediaItem> media) : item(std::move(media)), backend(probe_media_backend()) {}

double VideoPlayer::seek_fraction(double fraction) {
    // NaN and negative fractions become 0 and large ones 1. A fraction of 0.25 in a clip of 95
    // seconds gives 23.75.
    position = std::min(max_skip_nan(0.0, fraction), 1.0) * duration();
    return position;
}

bool VideoPlayer::is_fallback() const {
    // The order matters: `player_command` dereferences the name, program and item, which the
    // earlier tests have shown to be present.
    return !backend.name || !backend.program || !item || item->path.empty() ||
           !player_command(*backend.name, *backend.program, item->path);
}

std::string VideoPlayer::backend_description() const {
    if (is_fallback()) {
        return "fallback: no GStreamer/FFmpeg presenter - poster + simulated timeline (no decode)";
    }
    return fmt::format("backend: {} ({})", *backend.name, *backend.program);
}

Timeline clamp_timeline(double position, double duration, std::optional<Timeline::Pair> selection,
                        std::optional<Timeline::Pair> frame_rate) {
    Timeline timeline{clamp_seconds(position), clamp_seconds(duration)};
    // A selection dragged backwards is put in order, so 90 and 30 become 30 and 90. The braced
    // form of `minmax` returns values, not references to the temporaries.
    if (selection) {
        timeline.selection =
            std::minmax({clamp_to(selection->first, 0, kMaxFrame), clamp_to(selection->second, 0, kMaxFrame)});
    }
    // Both parts are at least 1, so the rate never has a zero denominator.
    if (frame_rate) {
        timeline.frame_rate.emplace(clamp_to(frame_rate->first, 1, kMaxRateNumerator),
                                    clamp_to(frame_rate->second, 1, kMaxRateDenominator));
    }
    return timeline;
}

}  // namespace kestro::media
