// A video player that knows which desktop program could present its item, but starts none and decodes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestro/media/media_item.hpp"

namespace kestro::media {

struct MediaBackend {
    std::optional<std::string> name;  ///< "gstreamer" or "ffmpeg"
    std::optional<std::string> program;
};

/// Looks on PATH for gst-launch-1.0, then ffplay, then ffmpeg.
MediaBackend probe_media_backend();

/// The argument vector that would present the file; nothing for a program that cannot.
std::optional<std::vector<std::string>> player_command(std::string_view backend_name, const std::string& program,
                                                       const std::string& path);

struct VideoPlayer {
    /// Probes the backend.
    explicit VideoPlayer(std::optional<MediaItem> media = std::nullopt);

    /// Moves to that part of the duration and returns the new position.
    double seek_fraction(double fraction);

    /// Whether there is only a poster and a simulated timeline to show.
    bool is_fallback() const;

    std::string backend_description() const;

    double duration() const { return item ? item->duration : 0.0; }

    std::optional<MediaItem> item;
    MediaBackend backend;
    double position = 0.0;  ///< seconds
    double volume = 0.8;    ///< 0 to 1

    // For the host's controls.
    bool playing = false;
    bool muted = false;
    bool looping = false;
};

struct Timeline {
    using Pair = std::pair<std::int64_t, std::int64_t>;

    double position = 0.0;  ///< seconds
    double duration = 0.0;
    std::optional<Pair> selection;   ///< first and last frame
    std::optional<Pair> frame_rate;  ///< numerator and denominator

    bool operator==(const Timeline&) const = default;
};

/// Brings every value into its range and the selection into order. A time that is not finite is 0.
Timeline clamp_timeline(double position, double duration, std::optional<Timeline::Pair> selection,
                        std::optional<Timeline::Pair> frame_rate);

}  // namespace kestro::media
