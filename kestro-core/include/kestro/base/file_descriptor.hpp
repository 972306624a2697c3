// An owned POSIX file descriptor.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "kestro/base/result.hpp"

namespace kestro {

/// The system's text for an `errno` value.
std::string system_error_text(int error);

/// Closes its descriptor when it is destroyed. Interrupted calls are retried; errors are the system's texts.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    /// `open(2)`, always with O_CLOEXEC. A path with a NUL in it is refused rather than cut short.
    [[nodiscard]] static Result<FileDescriptor> open(const std::string& path, int flags, unsigned mode = 0666);

    int get() const { return descriptor_; }
    bool is_open() const { return descriptor_ >= 0; }

    /// Appends what one read gives and returns its size, which is 0 at the end of the file.
    [[nodiscard]] Result<std::size_t> read_some(std::string& bytes) const;

    [[nodiscard]] Result<> write_all(std::string_view bytes) const;

    /// For writers, since a file system may report a failed write only now.
    [[nodiscard]] Result<> close();

private:
    int descriptor_ = -1;
};

}  // namespace kestro
