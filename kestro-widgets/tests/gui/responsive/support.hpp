// Short ways to write items and outcomes in the layout tests.
#pragma once

#include <string>
#include <vector>

#include "kestro/gui/responsive/items.hpp"

namespace kestro::responsive {

using Items = std::vector<LayoutItem>;
using Texts = std::vector<std::string>;

// These defaults apply to whatever a test leaves out, so a designated initializer can name just
// the setting under test.
struct Behaviour {
    double flex = 0;
    double shrink = 1;
    double priority = 0;
    std::size_t span = 1;
};

// Width and height are given as minimum, preferred and maximum, in that order; an omitted range
// takes the defaults of SizeRange.
inline LayoutItem item(std::string id, SizeRange width = {}, SizeRange height = {}, Behaviour behaviour = {}) {
    LayoutItem made(std::move(id));
    made.min_width = width.min;
    made.pref_width = width.pref;
    made.max_width = width.max;
    made.min_height = height.min;
    made.pref_height = height.pref;
    made.max_height = height.max;
    made.flex = behaviour.flex;
    made.shrink = behaviour.shrink;
    made.priority = behaviour.priority;
    made.span = behaviour.span;
    return made;
}

/// The error, or "ok".
template <typename T>
std::string verdict(const Result<T>& result) {
    // The success value is dropped, so one text comparison serves accepted and refused input
    // alike.
    return result ? "ok" : result.error();
}

}  // namespace kestro::responsive
