// What the desktop says about the user's needs: reduced motion, and which screen-reader tools are installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/env.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/accessibility/motion_prefs.hpp"

namespace kestro::accessibility {

/// A boolean word, "reduce", "reduced", "full" or "no-preference", in any case. A blank text states nothing.
[[nodiscard]] Result<std::optional<bool>> parse_motion_setting(std::string_view text);

/// From the value of the application's --reduced-motion option when it was given, else from
/// `VELTRANO_REDUCED_MOTION`, else off.
[[nodiscard]] Result<MotionPrefs> reduced_motion(std::optional<std::string_view> option, const EnvGetter& get_env);

/// The paths of the tools that were found.
struct ScreenReaderProbe {
    std::optional<std::string> orca;
    std::optional<std::string> accerciser;
    std::optional<std::string> bus_launcher;
    bool verified = false;  ///< never true: no accessibility bridge is connected
};

/// Only looks for files; nothing is started.
ScreenReaderProbe probe_screen_reader();

}  // namespace kestro::accessibility
