// The rectangles of a window that can be dragged from and dropped on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/base/rect.hpp"
#include "kestro/gui/drag_drop/drop_event.hpp"

namespace kestro::drag_drop {

/// Allows copying and moving unless told otherwise.
class DragSource {
public:
    /// Asked once for each drag, with the point of the press. Nothing, or an empty payload, starts no drag.
    using MakePayload = Callback<std::optional<ClipboardPayload>(double x, double y)>;

    DragSource(std::string source_name, const RectF& area, MakePayload make);

    [[nodiscard]] DragSource label(std::string text) &&;
    [[nodiscard]] DragSource effects(DropEffects allowed) &&;

    const std::string& label() const& { return label_; }
    const DropEffects& effects() const& { return effects_; }

    /// Given by the registry, which never uses one twice. Names need not be unique, and indices shift.
    std::uint64_t id() const { return id_; }

    std::string name;
    RectF bounds;
    MakePayload make_payload;
    /// A refused drop reports the effect that it would have had.
    Callback<void(DropEffect effect, bool accepted)> on_end;

private:
    friend class DragRegistry;

    std::string label_;
    DropEffects effects_{DropEffect::Copy, DropEffect::Move};
    std::uint64_t id_ = 0;
};

/// Allows copying and moving unless told otherwise, and accepts only the types it is given.
class DropTarget {
public:
    using Decision = Callback<bool(const DropEvent&)>;

    DropTarget(std::string target_name, const RectF& area, Decision take_drop);

    [[nodiscard]] DropTarget accept(std::vector<std::string> mimes) &&;
    [[nodiscard]] DropTarget effects(DropEffects allowed) &&;

    const DropEffects& effects() const& { return effects_; }

    std::string name;
    RectF bounds;
    std::vector<std::string> accepts;  ///< in order of preference
    Decision on_drop;
    Decision accept_filter;  ///< optional; asked only when there is a type and an effect
    Callback<std::optional<std::size_t>(double x, double y)> slot_at;  ///< optional

private:
    DropEffects effects_{DropEffect::Copy, DropEffect::Move};
};

/// What is added later lies on top.
class DragRegistry {
public:
    void add_source(DragSource source);
    void add_target(DropTarget target);

    /// Every source and every target of that name.
    void remove(std::string name);

    std::span<DragSource> sources() { return sources_; }
    std::span<const DragSource> sources() const { return sources_; }
    std::span<DropTarget> targets() { return targets_; }
    std::span<const DropTarget> targets() const { return targets_; }

    // The index of the topmost one that holds the point. Right and bottom edges are outside.
    std::optional<std::size_t> source_at(double x, double y) const;
    std::optional<std::size_t> target_at(double x, double y) const;

    std::optional<std::size_t> source_with_id(std::uint64_t id) const;

private:
    std::vector<DragSource> sources_;
    std::vector<DropTarget> targets_;
    std::uint64_t last_id_ = 0;
};

}  // namespace kestro::drag_drop
