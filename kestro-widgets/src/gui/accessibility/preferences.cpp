/*
 * Works out whether motion should be reduced and which screen reader tools are installed. For
 * motion the option is asked first, then the environment variable, then the defaults, and the
 * result names the source that decided. The probe only looks for files and starts nothing.
 */
#include "kestro/gui/accessibility/preferences.hpp"

#include <unistd.h>

#include "kestro/base/process.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"

namespace kestro::accessibility {
namespace {

constexpr std::string_view kMotionVariable = "VELTRANO_REDUCED_MOTION";

/// Where distributions install the launcher, which is seldom on PATH.
constexpr const char* kBusLauncherPath = "/usr/libexec/at-spi-bus-launcher";

// Blank text means no reduction, but the source is still recorded as the one that decided.
Result<MotionPrefs> prefs_from(std::string_view source, std::string_view text) {
    const auto setting = parse_motion_setting(text);
    if (!setting) {
        return failure(setting.error());
    }
    return MotionPrefs{std::string(source), setting->value_or(false)};
}

}  // namespace

// Has three outcomes: a value for a known word, an empty optional for blank text and a failure for
// anything else. Case and surrounding blanks are ignored.
Result<std::optional<bool>> parse_motion_setting(std::string_view text) {
    const std::string word = to_lower(trim(text));
    std::optional<bool> setting = parse_bool_word(word);
    if (word == "reduce" || word == "reduced") {
        setting = true;
    } else if (word == "full" || word == "no-preference") {
        setting = false;
    }
    if (!setting && !word.empty()) {
        return failure("invalid boolean " + word);
    }
    return setting;
}

Result<MotionPrefs> reduced_motion(std::optional<std::string_view> option, const EnvGetter& get_env) {
    // A given option settles the matter even if it is invalid: the error is returned and the
    // environment isn't consulted.
    if (option) {
        return prefs_from("--reduced-motion", *option);
    }
    // An empty variable counts as unset. One holding only blanks does not, and gives false with
    // the variable as its source.
    if (const auto variable = get_env(kMotionVariable); variable && !variable->empty()) {
        return prefs_from(kMotionVariable, *variable);
    }
    return MotionPrefs{};
}

ScreenReaderProbe probe_screen_reader() {
    ScreenReaderProbe probe{find_in_path("orca"), find_in_path("accerciser"), find_in_path("at-spi-bus-launcher")};
    // Tried only when PATH has no launcher. F_OK tests that the file exists, not that it can be
    // run.
    if (!probe.bus_launcher && ::access(kBusLauncherPath, F_OK) == 0) {
        probe.bus_launcher = kBusLauncherPath;
    }
    return probe;
}

}  // namespace kestro::accessibility
