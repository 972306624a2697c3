#include "kestro/base/files.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/scope_guard.hpp"
#include "kestro/base/utf8.hpp"

#include "base/shared_folders.hpp"

namespace kestro {
namespace {

auto last_system_error() {
    return failure(system_error_text(errno));
}

std::string default_prefix(const std::string& path, const AtomicWriteOptions& options) {
    return options.temporary_prefix.empty() ? std::filesystem::path(path).filename().string() + ".tmp"
                                            : options.temporary_prefix;
}

std::string temporary_name(const std::string& prefix, const AtomicWriteOptions& options) {
    const std::string clock = options.clocked ? "-" + std::to_string(std::max<std::int64_t>(unix_nanos_now(), 0)) : "";
    return prefix + std::to_string(getpid()) + clock + options.temporary_suffix;
}

/// Takes the digits at the front of `text` away; nothing when there are none.
std::optional<std::string_view> take_digits(std::string_view& text) {
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    if (count == 0) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

/// The process id in a temporary's name, when the name follows the pattern.
std::optional<pid_t> temporary_owner(std::string_view name, const std::string& prefix,
                                     const AtomicWriteOptions& options) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    const auto pid = take_digits(name);
    if (options.clocked) {
        if (!name.starts_with('-')) {
            return std::nullopt;
        }
        name.remove_prefix(1);
        if (!take_digits(name)) {
            return std::nullopt;
        }
    }
    if (!pid || name != options.temporary_suffix) {
        return std::nullopt;
    }
    return parse_int<pid_t>(*pid);
}

// A kill between creating and renaming the temporary leaves it for ever, so each save clears those of dead processes.
void remove_stale_temporaries(const std::string& path, const std::string& prefix, const AtomicWriteOptions& options) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    DIR* folder = opendir(parent.empty() ? "." : parent.c_str());
    if (folder == nullptr) {
        return;
    }
    const ScopeGuard close_folder([&] { closedir(folder); });
    while (const dirent* entry = readdir(folder)) {
        const auto owner = temporary_owner(entry->d_name, prefix, options);
        if (owner && *owner > 0 && *owner != getpid() && kill(*owner, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
}

// As many as the kernel follows in one path.
constexpr int kMaxLinks = 40;

/// Whether the kernel would follow this link when opening it.
bool may_follow(const std::filesystem::path& link) {
    const std::filesystem::path parent = link.parent_path();
    struct stat folder{};
    struct stat own{};
    return lstat(link.c_str(), &own) == 0 && stat(parent.empty() ? "." : parent.c_str(), &folder) == 0 &&
           may_follow_link(folder.st_mode, folder.st_uid, own.st_uid, geteuid());
}

/// Where a chain of symbolic links ends: the first name that is no link, which need not exist. Any other path comes
/// back as it was given.
Result<std::string> link_target(const std::string& path) {
    std::filesystem::path current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) {
            return current.string();
        }
        if (!may_follow(current)) {
            return failure(system_error_text(EACCES));
        }
        // A relative target starts from the folder that holds the link.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return failure(system_error_text(ELOOP));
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

Result<std::size_t> write_atomic(const std::string& given, std::string_view bytes, const AtomicWriteOptions& options) {
    // Renaming onto a link would replace the link, and leave the file that it leads to stale.
    const auto resolved = options.follow_links ? link_target(given) : Result<std::string>(given);
    if (!resolved) {
        return failure(resolved.error());
    }
    const std::string& path = *resolved;
    struct stat existing{};
    const bool replaces = stat(path.c_str(), &existing) == 0;
    if (replaces && !S_ISREG(existing.st_mode)) {
        return failure("not a regular file");
    }
    const unsigned mode = replaces ? existing.st_mode & 07777 : options.new_file_mode;

    const std::string prefix = default_prefix(path, options);
    remove_stale_temporaries(path, prefix, options);
    // A killed process of the same id may have left this name behind. O_EXCL then makes sure that no planted link is
    // followed.
    const std::string temporary = std::filesystem::path(path).replace_filename(temporary_name(prefix, options));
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
