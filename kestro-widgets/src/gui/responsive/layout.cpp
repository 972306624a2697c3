/*
 * Turns the rectangles of a solver into a finished `ResolvedLayout` and offers text and overlap
 * queries on it. `apply_overflow` is the entry point: it clips if the policy asks for it, measures
 * the content, and then records notes about overflow and hidden items. The steps share the one
 * layout object and depend on their order, since each reads what an earlier one wrote.
 */
#include "kestro/gui/responsive/layout.hpp"

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::responsive {
namespace {

std::string whole(double pixels) {
    return format_fixed(pixels, 0);
}

// The part of a span that lies before `limit`: start 90 and length 30 with limit 100 leave 10, and
// a start at 100 or beyond leaves 0.
double visible_length(double start, double length, double limit) {
    return start >= limit ? 0.0 : max_skip_nan(min_skip_nan(length, limit - start), 0.0);
}

void clip_to_container(ResolvedLayout& layout) {
    for (auto& [id, rect] : layout.rects) {
        const double width = visible_length(rect.x, rect.width, layout.container_width);
        const double height = visible_length(rect.y, rect.height, layout.container_height);
        // Only items that really lose size are changed and listed. Their position stays as it was,
        // even when nothing of them remains visible.
        if (rect.width > width || rect.height > height) {
            rect.width = width;
            rect.height = height;
            layout.clipped.push_back(id);
        }
    }
    if (!layout.clipped.empty()) {
        layout.notes.push_back("clipped to container: " + join(layout.clipped, ", "));
    }
}

// Extents run from the container's origin to the farthest edge, so padding before the items counts
// and padding after them doesn't. Content 300 wide in a container of 260 gives `overflow_x` 40;
// content that fits gives 0, not a negative number.
void measure_content(ResolvedLayout& layout) {
    for (const auto& [id, rect] : layout.rects) {
        layout.content_width = max_skip_nan(layout.content_width, rect.right());
        layout.content_height = max_skip_nan(layout.content_height, rect.bottom());
    }
    layout.overflow_x = max_skip_nan(0.0, layout.content_width - layout.container_width);
    layout.overflow_y = max_skip_nan(0.0, layout.content_height - layout.container_height);
}

void report_overflow(ResolvedLayout& layout) {
    const std::string_view policy = layout.overflow == OverflowPolicy::Scroll ? "scroll"
                                    : layout.overflow == OverflowPolicy::Hide ? "hide"
                                                                              : "report";
    // Nothing is cut on this path. `clipped` here names the items that cross the right or bottom
    // edge, while their rectangles keep their full size.
    layout.clipped = overflowing_ids(layout.rects, layout.container_width, layout.container_height);
    layout.notes.push_back(fmt::format("overflow x={} y={} ({}); items at min size: {}", whole(layout.overflow_x),
                                       whole(layout.overflow_y), policy, join(layout.clipped, ", ")));
}

// The comparisons are strict, so boxes that merely share an edge, such as 0 to 10 and 10 to 20,
// don't overlap.
bool overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

// The hidden ids come from the caller, which has already removed those items from `rects`; here
// they are only stored and noted.
ResolvedLayout apply_overflow(LayoutRects rects, double width, double height, std::string mode, OverflowPolicy policy,
                              std::vector<std::string> hidden) {
    ResolvedLayout layout{
        .mode = std::move(mode),
        .rects = std::move(rects),
        .hidden = std::move(hidden),
        .container_width = width,
        .container_height = height,
        .overflow = policy,
    };
    if (policy == OverflowPolicy::Clip) {
        clip_to_container(layout);
    }
    // Must follow the clipping, so that the content size describes the rectangles as they will be
    // shown.
    measure_content(layout);
    if (policy != OverflowPolicy::Clip && (layout.overflow_x > 0.0 || layout.overflow_y > 0.0)) {
        report_overflow(layout);
    }
    if (!layout.hidden.empty()) {
        layout.notes.push_back("hidden by overflow policy: " + join(layout.hidden, ", "));
    }
    return layout;
}

std::vector<std::string> overflowing_ids(const LayoutRects& rects, double width, double height) {
    std::vector<std::string> ids;
    for (const auto& [id, rect] : rects) {
        // An edge exactly on the container's boundary still counts as inside. There is no
        // tolerance here, unlike in the solvers' own fit tests.
        if (rect.right() > width || rect.bottom() > height) {
            ids.push_back(id);
        }
    }
    return ids;
}

// `apply_overflow` sets neither breakpoint nor variant, so a layout straight from a solver shows
// "-" for both.
std::string layout_summary(const ResolvedLayout& layout) {
    return fmt::format("{} bp={} variant={} {}x{} content={}x{} overflow={},{} hidden={} clipped={}", layout.mode,
                       layout.breakpoint.value_or("-"), layout.variant.value_or("-"), whole(layout.container_width),
                       whole(layout.container_height), whole(layout.content_width), whole(layout.content_height),
                       whole(layout.overflow_x), whole(layout.overflow_y), id_list_text(layout.hidden),
                       id_list_text(layout.clipped));
}

std::string id_list_text(const std::vector<std::string>& ids) {
    return ids.empty() ? "-" : join(ids, ",");
}

std::vector<std::pair<std::string, std::string>> find_overlaps(const ResolvedLayout& layout) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto a = layout.rects.begin(); a != layout.rects.end(); ++a) {
        // Starting after `a` reports each pair once and never compares an item with itself; seven
        // items take 21 comparisons.
        for (auto b = std::next(a); b != layout.rects.end(); ++b) {
            if (overlap(a->second, b->second)) {
                pairs.emplace_back(a->first, b->first);
            }
        }
    }
    return pairs;
}

}  // namespace kestro::responsive
