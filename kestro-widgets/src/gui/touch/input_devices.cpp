/*
 * Lists the touch-like devices named in a text file of blank-line separated blocks, the form Linux
 * uses for its input device listing. Each block is reduced to its name, and the name is kept if it
 * contains one of a few fixed words.
 */
#include "kestro/gui/touch/input_devices.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"

namespace kestro::touch {
namespace {

constexpr std::string_view kBlockSeparator = "\n\n";
constexpr std::string_view kNamePrefix = "N: Name=";
// The words must be in lower case, since they are sought in a lowered name.
constexpr std::array<std::string_view, 6> kTouchWords{
    "touchscreen", "touch screen", "wacom", "pen tablet", "digitizer", "stylus",
};

std::string_view without_quotes(std::string_view text) {
    // Text made up only of quotes comes out empty: the prefix cut takes it all, and npos + 1 wraps
    // to 0.
    text.remove_prefix(std::min(text.find_first_not_of('"'), text.size()));
    return text.substr(0, text.find_last_not_of('"') + 1);
}

std::string_view device_name(std::string_view block) {
    std::string_view name;
    for (const std::string_view line : lines(block)) {
        if (line.starts_with(kNamePrefix)) {
            // If a block has several name lines, the last one counts.
            name = without_quotes(trim(line.substr(kNamePrefix.size())));
        }
    }
    return name;
}

bool is_touch_device(std::string_view name) {
    const std::string lowered = to_lower(name);
    return std::ranges::any_of(kTouchWords, [&](std::string_view word) { return lowered.contains(word); });
}

}  // namespace

std::vector<std::string> scan_input_devices(const std::string& path) {
    // A file that cannot be read gives an empty list, not an error.
    const std::string listing = read_text_file(path).value_or("");
    std::vector<std::string> names;
    for (std::size_t start = 0; start < listing.size();) {
        const std::size_t end = std::min(listing.find(kBlockSeparator, start), listing.size());
        const std::string_view name = device_name(std::string_view(listing).substr(start, end - start));
        if (is_touch_device(name)) {
            // The name is copied because the view points into the local listing.
            names.emplace_back(name);
        }
        start = end + kBlockSeparator.size();
    }
    return names;
}

}  // namespace kestro::touch
