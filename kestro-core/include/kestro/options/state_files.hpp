// The plain files through which cooperating processes share their state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro {

/// `VELTRANO_SELECTION`, or a fixed path. Like the next two, the variable is read on every call.
std::string selection_path();
/// `VELTRANO_LAYOUT_STATE`, or a fixed path.
std::string layout_state_path();
/// `VELTRANO_ICONS`, or a fixed path.
std::string icons_dir();

/// The two lines of the selection file.
struct SharedSelection {
    std::string name;
    std::int64_t number = -1;  ///< -1 when the line is missing or no number

    bool operator==(const SharedSelection&) const = default;
};

/// Nothing when the file is unreadable or empty.
std::optional<SharedSelection> selection_file_lines();

/// Writes only to a regular file of this user, never through a link, and refuses a name with a line feed.
[[nodiscard]] Result<> write_selection(std::string_view name, std::int64_t number);

/// Nanoseconds since 1970; nothing for an earlier time or a file that cannot be examined.
std::optional<__uint128_t> file_mtime_ns(const std::string& path);

}  // namespace kestro
