/*
 * Runs a drag as a small state machine: a press picks a source, movement beyond the threshold
 * turns it into a drag, and a release or cancel ends it. `gesture_` holds what lasts for one
 * gesture, while `last_drop_` and `cancelled_` keep the outcome after it. Moves and the release
 * build a fresh offer from the target under the pointer. Data from outside skips the gesture but
 * is negotiated in the same way.
 */
#include "kestro/gui/drag_drop/controller.hpp"

#include <cmath>
#include <utility>

#include "kestro/base/scope_guard.hpp"

namespace kestro::drag_drop {
namespace {

constexpr int kPrimaryButton = 1;

/// A target's answer to data held over it.
struct Offer {
    DropEvent event;
    bool accepted = false;
    // Copied from the target, so it can still be called once the target has left the registry.
    DropTarget::Decision on_drop;
};

/// Completes the event, which holds the source's side, with what the target under its point makes of it.
std::optional<Offer> offer_to_target(const DragRegistry& registry, DropEvent event, const DropEffects& source_effects,
                                     bool ctrl, bool shift) {
    const auto index = registry.target_at(event.x, event.y);
    if (!index) {
        return std::nullopt;
    }
    const DropTarget target = registry.targets()[*index];  // a copy, since its callbacks may remove it
    event.target = target.name;
    event.mime = event.payload.first_available(target.accepts);
    event.effect = negotiate_effect(source_effects, target.effects(), ctrl, shift);
    // The slot is filled in before the filter runs, so that the filter sees the complete event.
    if (target.slot_at) {
        event.slot = target.slot_at(event.x, event.y);
    }
    // The filter is asked only when a format and an effect have been agreed. A refusal still
    // yields an offer, so the hover can show the target.
    const bool is_possible = event.mime && event.effect != DropEffect::None;
    const bool accepted = is_possible && (!target.accept_filter || target.accept_filter(event));
    return Offer{std::move(event), accepted, target.on_drop};
}

}  // namespace

bool DragController::pointer_down(double x, double y, int button) {
    const auto index = registry.source_at(x, y);
    if (button != kPrimaryButton || phase() != DragPhase::Idle || !index) {
        return false;
    }
    // The id is kept rather than the index, which shifts when records are removed.
    gesture_ = {.phase = DragPhase::Pressed, .source_id = registry.sources()[*index].id()};
    press_ = current_ = {x, y};
    return true;
}

bool DragController::pointer_move(double x, double y, bool ctrl, bool shift) {
    current_ = {x, y};
    if (phase() == DragPhase::Pressed && beyond_threshold()) {
        start_drag();
    }
    // Asked afresh, because start_drag may have dropped the gesture. One move can both start the
    // drag and find its first target.
    if (phase() == DragPhase::Dragging) {
        update_hover(ctrl, shift);
    }
    return phase() == DragPhase::Dragging;
}

std::optional<DropEvent> DragController::pointer_up(double x, double y, bool ctrl, bool shift) {
    // Resets the gesture on each way out, also when a callback throws. A release before the
    // threshold leaves the last outcome as it was.
    const ScopeGuard end_gesture([this] { gesture_ = {}; });
    if (phase() != DragPhase::Dragging) {
        return std::nullopt;
    }
    // Taken first, since the target of a move may well remove the source.
    const auto on_end = pressed_source().on_end;
    current_ = {x, y};
    // The target, effect and slot are settled by the point and modifiers of the release, not by
    // those of the last move.
    update_hover(ctrl, shift);

    const std::optional<DropEvent> event = hover();
    // An accepted hover implies an event, so the dereference is valid. The target's own callback
    // has the last word.
    const bool accepted = hover_accepted() && gesture_.hovered_on_drop(*event);
    record_outcome(accepted ? event : std::nullopt);
    on_end(event ? event->effect : DropEffect::None, accepted);
    return last_drop_;
}

bool DragController::cancel() {
    if (phase() == DragPhase::Idle) {
        return false;
    }
    const auto on_end = phase() == DragPhase::Dragging ? pressed_source().on_end : nullptr;
    record_outcome(std::nullopt);
    gesture_ = {};
    on_end(DropEffect::None, false);
    return true;
}

bool DragController::on_key(KeyCode key) {
    return key == NamedKey::Escape && cancel();
}

std::optional<DropEvent> DragController::drop_external(ClipboardPayload data, double x, double y, bool ctrl,
                                                       bool shift) {
    // Each early return here leaves the last recorded outcome untouched.
    if (data.empty()) {
        return std::nullopt;
    }
    const auto offer = offer_to_target(registry, {.payload = std::move(data), .x = x, .y = y, .external = true},
                                       {DropEffect::Copy, DropEffect::Move}, ctrl, shift);
    if (!offer || !offer->accepted || !offer->on_drop(offer->event)) {
        return std::nullopt;
    }
    record_outcome(offer->event);
    return last_drop_;
}

const DragController::Gesture& DragController::live_gesture() const {
    static const Gesture kIdle;
    return pressed() ? gesture_ : kIdle;
}

// Measures each axis on its own and must be exceeded: with a threshold of 8, moving by (8, 8) is
// still a press, by (9, 0) a drag.
bool DragController::beyond_threshold() const {
    return std::abs(current_.x - press_.x) > threshold || std::abs(current_.y - press_.y) > threshold;
}

void DragController::start_drag() {
    auto data = pressed_source().make_payload(press_.x, press_.y);
    // The press is checked again because make_payload is foreign code that may have removed the
    // source.
    if (!data || data->empty() || !pressed()) {
        gesture_ = {};
        return;
    }
    gesture_.phase = DragPhase::Dragging;
    gesture_.payload = std::move(data);
    gesture_.label = pressed_source().label();
}

void DragController::update_hover(bool ctrl, bool shift) {
    const DragSource& source = pressed_source();
    // The payload is copied, as the gesture needs its own for later moves.
    DropEvent event{.source = source.name, .payload = *gesture_.payload, .x = current_.x, .y = current_.y};
    auto offer = offer_to_target(registry, std::move(event), source.effects(), ctrl, shift);
    // The event is moved out last, after the other parts of the offer have been read.
    gesture_.hover_accepted = offer && offer->accepted;
    gesture_.hovered_on_drop = offer ? offer->on_drop : nullptr;
    gesture_.hover = offer ? std::optional(std::move(offer->event)) : std::nullopt;
}

void DragController::record_outcome(std::optional<DropEvent> drop) {
    // Must be read before the move below. An empty outcome counts as cancelled and also clears the
    // previous drop.
    cancelled_ = !drop;
    last_drop_ = std::move(drop);
}

}  // namespace kestro::drag_drop
