// Showing one registry widget in a window of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/rect.hpp"
#include "kestro/base/result.hpp"
#include "kestro/style/style.hpp"
#include "kestro/widget/widget.hpp"
#include "kestro/x11/window.hpp"

namespace kestro::viewer {

struct WidgetRun {
    std::string name;  ///< in the registry
    bool dark = false;
    std::optional<std::uint64_t> hold;  ///< seconds after which to stop
    std::optional<Rect> fixed;          ///< the widget's bounds, in place of its default size at (10, 10)
    std::optional<std::string> csv;     ///< the text to load into it
};

/// Runs until the user, the hold or a screenshot ends it, under the stored `CommonOptions`. An exit code comes
/// with its message already printed; an error is for the caller to print.
[[nodiscard]] Result<int> run_widget(WidgetRun run);

/// Adds "default" and "dark".
void build_demo_styles(StyleSet& styles);

/// Clears the window to the theme's background, paints the widget and sends it all to the server.
void repaint(int width, int height, Widget& widget, X11Window& window, Painter& painter, const StyleSet& styles);

/// What the log says when no theme was chosen.
constexpr std::string_view default_theme_name() {
    return "default";
}

}  // namespace kestro::viewer
