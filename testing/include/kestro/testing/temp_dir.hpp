// A folder of a test's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestro::test {

/// Removed, with all that is in it, when the object is destroyed. Failures throw.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const;

    /// Creates the file and any folders in its name, and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

    /// The sorted names in this folder, or in one inside it.
    std::vector<std::string> list(std::string_view folder = "") const;

private:
    std::string path_;
};

}  // namespace kestro::test
