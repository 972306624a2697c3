#include "kestro/options/state_files.hpp"

#include <sys/stat.h>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/env.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro {

std::string selection_path() {
    return env_value("VELTRANO_SELECTION").value_or("/tmp/veltrano-selection.txt");
}

std::string layout_state_path() {
    return env_value("VELTRANO_LAYOUT_STATE").value_or("/tmp/veltrano-layout-state.txt");
}

std::string icons_dir() {
    return env_value("VELTRANO_ICONS").value_or("/opt/veltrano/widgets/icons");
}

std::optional<SharedSelection> selection_file_lines() {
    const auto text = read_text_file(selection_path(), {.regular_only = true});
    if (!text || text->empty()) {
        return std::nullopt;
    }
    LineReader reader(*text);
    const Line name = reader.next().value_or(Line{});
    const Line number = reader.next().value_or(Line{});
    return SharedSelection{std::string(name.text), parse_int<std::int64_t>(trim(number.text)).value_or(-1)};
}

Result<> write_selection(std::string_view name, std::int64_t number) {
    if (name.contains('\n')) {
        return failure("selection name must not contain a line feed");
    }
    // Readers in other processes must never see half a selection, and the rename follows no link planted in /tmp.
    const auto written = write_atomic(selection_path(), fmt::format("{}\n{}\n", name, number), {.follow_links = false});
    return written ? Result<>{} : failure(written.error());
}

std::optional<__uint128_t> file_mtime_ns(const std::string& path) {
    struct stat status{};
    if (path.contains('\0') || stat(path.c_str(), &status) != 0 || status.st_mtim.tv_sec < 0) {
        return std::nullopt;
    }
    return static_cast<__uint128_t>(status.st_mtim.tv_sec) * kNanosPerSecond +
           static_cast<__uint128_t>(status.st_mtim.tv_nsec);
}

}  // namespace kestro
