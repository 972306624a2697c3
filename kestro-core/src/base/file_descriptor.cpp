#include "kestro/base/file_descriptor.hpp"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kestro {
namespace {

template <typename Call>
auto retry_interrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

}  // namespace

std::string system_error_text(int error) {
    return std::generic_category().message(error);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    FileDescriptor taken(std::move(other));
    std::swap(descriptor_, taken.descriptor_);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (is_open()) {
        ::close(descriptor_);
    }
}

Result<FileDescriptor> FileDescriptor::open(const std::string& path, int flags, unsigned mode) {
    if (path.contains('\0')) {
        return failure(system_error_text(EINVAL));
    }
    const int descriptor = retry_interrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    if (descriptor < 0) {
        return failure(system_error_text(errno));
    }
    return FileDescriptor(descriptor);
}

Result<std::size_t> FileDescriptor::read_some(std::string& bytes) const {
    std::array<char, 65536> chunk;
    const ssize_t count = retry_interrupted([&] { return ::read(descriptor_, chunk.data(), chunk.size()); });
    if (count < 0) {
        return failure(system_error_text(errno));
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
    return static_cast<std::size_t>(count);
}

Result<> FileDescriptor::write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = retry_interrupted([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
        if (count < 0) {
            return failure(system_error_text(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

Result<> FileDescriptor::close() {
    if (::close(std::exchange(descriptor_, -1)) != 0) {
        return failure(system_error_text(errno));
    }
    return {};
}

}  // namespace kestro
