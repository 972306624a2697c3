// The drag gesture inside one window, run from the pointer and key events that the application feeds in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kestro/gui/drag_drop/registry.hpp"
#include "kestro/gui/input/key_code.hpp"

namespace kestro::drag_drop {

enum class DragPhase : std::uint8_t { Idle, Pressed, Dragging };

struct DragPoint {
    double x = 0.0;
    double y = 0.0;
};

/// Callbacks run inside the operation that causes them. They may change the registry, but must not feed the
/// controller events. Removing the pressed source ends the gesture, without `on_end`.
class DragController {
public:
    /// True when button 1 pressed a source while nothing else was going on.
    bool pointer_down(double x, double y, int button);

    /// True while a drag is in progress.
    bool pointer_move(double x, double y, bool ctrl, bool shift);

    /// The drop, if a target took it.
    std::optional<DropEvent> pointer_up(double x, double y, bool ctrl, bool shift);

    /// True when something was pressed or dragged.
    bool cancel();

    /// Escape cancels.
    bool on_key(KeyCode key);

    /// A drop from another application. It leaves a running gesture alone.
    std::optional<DropEvent> drop_external(ClipboardPayload data, double x, double y, bool ctrl, bool shift);

    DragPhase phase() const { return live_gesture().phase; }

    /// The index of the pressed or dragging source.
    std::optional<std::size_t> pressed() const { return registry.source_with_id(gesture_.source_id); }

    const std::optional<ClipboardPayload>& payload() const { return live_gesture().payload; }
    const std::string& label() const { return live_gesture().label; }

    /// The event for the target under the pointer, also when it is not accepted, so that a panel can show why.
    const std::optional<DropEvent>& hover() const { return live_gesture().hover; }
    bool hover_accepted() const { return live_gesture().hover_accepted; }

    const std::optional<DropEvent>& last_drop() const { return last_drop_; }

    /// Whether the last gesture ended without a drop.
    bool cancelled() const { return cancelled_; }

    DragPoint press() const { return press_; }
    DragPoint current() const { return current_; }

    DragRegistry registry;
    double threshold = 8.0;  ///< pixels along either axis that a press may move without becoming a drag

private:
    struct Gesture {
        DragPhase phase = DragPhase::Idle;
        std::uint64_t source_id = 0;
        std::optional<ClipboardPayload> payload;
        std::string label;
        std::optional<DropEvent> hover;
        bool hover_accepted = false;
        DropTarget::Decision hovered_on_drop;
    };

    /// An idle one when the source is gone.
    const Gesture& live_gesture() const;

    const DragSource& pressed_source() const { return registry.sources()[pressed().value()]; }
    bool beyond_threshold() const;
    void start_drag();
    void update_hover(bool ctrl, bool shift);
    void record_outcome(std::optional<DropEvent> drop);

    Gesture gesture_;
    std::optional<DropEvent> last_drop_;
    bool cancelled_ = false;
    DragPoint press_;
    DragPoint current_;
};

}  // namespace kestro::drag_drop
