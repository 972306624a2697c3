// The session demonstration, which touches no file.
#pragma once

#include <optional>
#include <string>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/session/state.hpp"

namespace kestro::session {

/// An editor's session: four tabs, two views and the demonstration dock.
SessionState demo_session(std::optional<std::string> theme);

void session_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::session
