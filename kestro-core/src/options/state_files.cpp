#include "kestro/options/state_files.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/env.hpp"
#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro {
namespace {

// Anyone can plant a link or a pipe under a known name in /tmp, so the file is emptied only once it is seen to be ours.
Result<FileDescriptor> open_own_file_emptied(const std::string& path) {
    auto file = FileDescriptor::open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (!file) {
        return file;
    }
    struct stat status{};
    if (fstat(file->get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        status.st_nlink != 1) {
        return failure(system_error_text(EPERM));
    }
    if (ftruncate(file->get(), 0) != 0) {
        return failure(system_error_text(errno));
    }
    return file;
}

}  // namespace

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
    auto file = open_own_file_emptied(selection_path());
    if (!file) {
        return failure(file.error());
    }
    const Result<> written = file->write_all(fmt::format("{}\n{}\n", name, number));
    return written ? file->close() : written;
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
