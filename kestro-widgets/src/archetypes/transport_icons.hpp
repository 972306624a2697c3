// The pictures on the debugger's buttons.
#pragma once

#include "kestro/archetypes/debug_transport.hpp"
#include "kestro/paint/pen.hpp"

namespace kestro {

inline constexpr Rgb kTransportBackground{232, 232, 236};
inline constexpr Rgb kTransportGrey{158, 158, 158};

/// `origin` is the middle of the button's top edge. A disabled icon is grey.
void paint_transport_icon(Painter& painter, TransportButton button, Point origin, bool enabled);

}  // namespace kestro
