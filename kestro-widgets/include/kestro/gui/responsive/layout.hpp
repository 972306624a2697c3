// A finished layout, what becomes of content that does not fit, and reports on both.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kestro/base/rect.hpp"

namespace kestro::responsive {

enum class OverflowPolicy {
    Report,  ///< rectangles stay as placed and the overflow is noted
    Clip,    ///< rectangles are cut at the container's edges
    Scroll,  ///< like `Report`, for a host that scrolls
    Hide,    ///< items are removed, lowest priority first, until the rest fits
};

/// In pixels from the container's top-left corner.
using LayoutRect = RectF;

/// By item id.
using LayoutRects = std::map<std::string, LayoutRect>;

struct ResolvedLayout {
    std::optional<std::size_t> columns;  ///< of a grid
    std::string mode;                    ///< "stack-row", "stack-column", "flow" or "grid-3col"
    std::optional<std::string> breakpoint;
    std::optional<std::string> variant;
    LayoutRects rects;
    std::vector<std::string> hidden;   ///< by the variant, then by the overflow policy
    std::vector<std::string> clipped;  ///< cut under `Clip`; reaching past the container otherwise
    std::vector<std::string> notes;
    double container_width = 0.0;
    double container_height = 0.0;
    double content_width = 0.0;   ///< the largest right edge
    double content_height = 0.0;  ///< the largest bottom edge
    double overflow_x = 0.0;
    double overflow_y = 0.0;
    OverflowPolicy overflow = OverflowPolicy::Report;
};

/// The last step of every solver: clips where the policy says so, measures the content and writes the notes.
ResolvedLayout apply_overflow(LayoutRects rects, double width, double height, std::string mode, OverflowPolicy policy,
                              std::vector<std::string> hidden);

/// The items that reach past the right or bottom edge, by however little.
std::vector<std::string> overflowing_ids(const LayoutRects& rects, double width, double height);

/// "flow bp=sm variant=sm 420x360 content=420x300 overflow=0,0 hidden=- clipped=-"
std::string layout_summary(const ResolvedLayout& layout);

/// Ids as summaries list them: "a,b", or "-" for none.
std::string id_list_text(const std::vector<std::string>& ids);

/// In id order. Rectangles that only touch do not overlap.
std::vector<std::pair<std::string, std::string>> find_overlaps(const ResolvedLayout& layout);

}  // namespace kestro::responsive
