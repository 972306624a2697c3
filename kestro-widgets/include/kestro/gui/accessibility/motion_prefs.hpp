// Whether the user wants things to move.
#pragma once

#include <string>

namespace kestro {

struct MotionPrefs {
    std::string source = "default";  ///< where the setting came from
    bool reduced_motion = false;     ///< animations jump to their end

    bool operator==(const MotionPrefs&) const = default;
};

}  // namespace kestro
