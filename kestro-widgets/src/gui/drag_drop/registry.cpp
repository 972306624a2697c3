/*
 * Keeps the sources and targets of drags and finds them by point, id or name. Both lists are kept
 * in order of registration, and searches run from the back, so a later record lies above an
 * earlier one. Indexes handed out hold only until a record is removed.
 */
#include "kestro/gui/drag_drop/registry.hpp"

#include <utility>

namespace kestro::drag_drop {
namespace {

std::optional<std::size_t> last_index_where(const auto& records, const auto& matches) {
    // The comparison comes before the decrement, so the body sees size - 1 down to 0 and an empty
    // list ends at once.
    for (std::size_t index = records.size(); index-- > 0;) {
        if (matches(records[index])) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> topmost_at(const auto& records, double x, double y) {
    return last_index_where(records, [&](const auto& record) {
        const RectF& area = record.bounds;
        // The right and bottom edges are excluded: an area from 0 to 200 contains 0 but not 200,
        // so adjoining areas never both claim a point.
        return area.x <= x && x < area.right() && area.y <= y && y < area.bottom();
    });
}

}  // namespace

DragSource::DragSource(std::string source_name, const RectF& area, MakePayload make)
    : name(std::move(source_name)), bounds(area), make_payload(std::move(make)) {}

// Works on a temporary, so settings can be chained while a source is being built.
DragSource DragSource::label(std::string text) && {
    label_ = std::move(text);
    return std::move(*this);
}

DragSource DragSource::effects(DropEffects allowed) && {
    effects_ = std::move(allowed);
    return std::move(*this);
}

DropTarget::DropTarget(std::string target_name, const RectF& area, Decision take_drop)
    : name(std::move(target_name)), bounds(area), on_drop(std::move(take_drop)) {}

DropTarget DropTarget::accept(std::vector<std::string> mimes) && {
    accepts = std::move(mimes);
    return std::move(*this);
}

DropTarget DropTarget::effects(DropEffects allowed) && {
    effects_ = std::move(allowed);
    return std::move(*this);
}

void DragRegistry::add_source(DragSource source) {
    // Ids count upwards and are not given back by remove, so sources of the same name stay
    // distinct and an old id cannot find a newer source.
    source.id_ = ++last_id_;
    sources_.push_back(std::move(source));
}

void DragRegistry::add_target(DropTarget target) {
    targets_.push_back(std::move(target));
}

// The name is taken by value because the caller may pass the name of a record, which erasing would
// overwrite during the comparison. Sources and targets of that name all go.
void DragRegistry::remove(std::string name) {
    const auto is_named = [&](const auto& record) { return record.name == name; };
    std::erase_if(sources_, is_named);
    std::erase_if(targets_, is_named);
}

std::optional<std::size_t> DragRegistry::source_at(double x, double y) const {
    return topmost_at(sources_, x, y);
}

std::optional<std::size_t> DragRegistry::target_at(double x, double y) const {
    return topmost_at(targets_, x, y);
}

// Nothing once the source has been removed, which is how a holder of the id can tell.
std::optional<std::size_t> DragRegistry::source_with_id(std::uint64_t id) const {
    return last_index_where(sources_, [&](const DragSource& source) { return source.id() == id; });
}

}  // namespace kestro::drag_drop
