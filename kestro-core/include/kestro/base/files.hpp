// Reading and writing whole files. An error is the system's text alone: the caller adds what it was doing.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro {

struct ReadOptions {
    /// A longer file is an error, and is never loaded whole.
    std::size_t max_bytes = std::numeric_limits<std::size_t>::max();
    /// Refuses pipes and devices, which may block or never end.
    bool regular_only = false;
};

[[nodiscard]] Result<std::string> read_file(const std::string& path, const ReadOptions& options = {});

/// Like `read_file`, but the content must be valid UTF-8.
[[nodiscard]] Result<std::string> read_text_file(const std::string& path, const ReadOptions& options = {});

/// Creates the folder that `path` lies in, with all its missing ancestors.
[[nodiscard]] Result<> create_parents(const std::string& path);

/// Creates or truncates the file in place. For settings, use `write_atomic`.
[[nodiscard]] Result<> write_file(const std::string& path, std::string_view bytes);

/// The temporary file's name within the target's folder: the prefix, the process id, with `clocked` a "-" and the
/// clock in nanoseconds, then the suffix. The pattern lets a later save find what a killed process left behind.
struct AtomicWriteOptions {
    /// By default the target's name and ".tmp".
    std::string temporary_prefix;
    std::string temporary_suffix;
    /// For names that differ between the saves of one process.
    bool clocked = false;
    /// For a file that does not exist yet, before the umask. An existing file keeps its mode.
    unsigned new_file_mode = 0666;
    /// Off for a fixed name in a folder that others can write to, where anyone may have planted a link: the link is
    /// then replaced, and what it points to is left alone.
    bool follow_links = true;
};

/// Replaces the file in one step: a reader sees the old bytes or the new ones, also after a crash. The folder must
/// exist, and a target that exists must be a regular file, so that a pipe or a device never blocks the writer.
/// Temporaries of the same pattern whose process is gone are removed first. A symbolic link stays as it is: the file
/// at the end of its chain, which need not exist yet, is replaced, and the temporary lies beside that file. Returns
/// the number of bytes written; a failure leaves the old file and no temporary.
[[nodiscard]] Result<std::size_t> write_atomic(const std::string& path, std::string_view bytes,
                                               const AtomicWriteOptions& options = {});

}  // namespace kestro
