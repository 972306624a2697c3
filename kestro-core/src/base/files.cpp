#include "kestro/base/files.hpp"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/scope_guard.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

auto last_system_error() {
    return failure(system_error_text(errno));
}

std::string temporary_path(const std::string& path, const std::string& name) {
    if (name.empty()) {
        return path + ".tmp" + std::to_string(getpid());
    }
    return std::filesystem::path(path).replace_filename(name);
}

}  // namespace

Result<std::string> read_file(const std::string& path, const ReadOptions& options) {
    // Without O_NONBLOCK, opening a pipe waits for a writer before we can see what it is.
    const auto file = FileDescriptor::open(path, O_RDONLY | (options.regular_only ? O_NONBLOCK : 0));
    if (!file) {
        return failure(file.error());
    }
    struct stat status{};
    if (fstat(file->get(), &status) != 0) {
        return last_system_error();
    }
    if (S_ISDIR(status.st_mode)) {
        return failure(system_error_text(EISDIR));
    }
    if (options.regular_only && !S_ISREG(status.st_mode)) {
        return failure("not a regular file");
    }
    const auto stated_size = static_cast<std::size_t>(status.st_size);
    if (stated_size > options.max_bytes) {
        return failure(system_error_text(EFBIG));
    }

    // The stated size is only a hint: files grow, and those in /proc state 0.
    std::string bytes;
    bytes.reserve(stated_size);
    while (bytes.size() <= options.max_bytes) {
        const auto count = file->read_some(bytes);
        if (!count) {
            return failure(count.error());
        }
        if (*count == 0) {
            return bytes;
        }
    }
    return failure(system_error_text(EFBIG));
}

Result<std::string> read_text_file(const std::string& path, const ReadOptions& options) {
    auto text = read_file(path, options);
    if (text && !is_valid_utf8(*text)) {
        return failure("stream did not contain valid UTF-8");
    }
    return text;
}

Result<> create_parents(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    return error ? failure(error.message()) : Result<>{};
}

Result<> write_file(const std::string& path, std::string_view bytes) {
    auto file = FileDescriptor::open(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) {
        return failure(file.error());
    }
    const Result<> written = file->write_all(bytes);
    return written ? file->close() : written;
}

Result<std::size_t> write_atomic(const std::string& path, std::string_view bytes, const AtomicWriteOptions& options) {
    struct stat existing{};
    const bool replaces = stat(path.c_str(), &existing) == 0;
    const unsigned mode = replaces ? existing.st_mode & 07777 : options.new_file_mode;

    // A killed process may have left this name behind. O_EXCL then makes sure that no planted link is followed.
    const std::string temporary = temporary_path(path, options.temporary_name);
    unlink(temporary.c_str());
    auto file = FileDescriptor::open(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file) {
        return failure(file.error());
    }
    ScopeGuard remove_temporary([&] { unlink(temporary.c_str()); });

    if (const auto written = file->write_all(bytes); !written) {
        return failure(written.error());
    }
    if ((replaces && fchmod(file->get(), mode) != 0) || fsync(file->get()) != 0) {
        return last_system_error();
    }
    if (const auto closed = file->close(); !closed) {
        return failure(closed.error());
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        return last_system_error();
    }
    remove_temporary.dismiss();
    return bytes.size();
}

}  // namespace kestro
