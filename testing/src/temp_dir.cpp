/*
 * Creates a uniquely named folder and resolves the names given to its methods against it. Reading
 * and writing go through path() and report failure with require().
 */
#include "kestro/testing/temp_dir.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "kestro/base/files.hpp"
#include "kestro/base/misuse.hpp"

namespace kestro::test {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "kestro-test-XXXXXX") {
    // mkdtemp replaces the X characters in path_ itself, so afterwards path_ holds the real name.
    require(mkdtemp(path_.data()) != nullptr, "cannot create a temporary folder");
}

TempDir::~TempDir() {
    // With an error code remove_all does not throw on file system errors, which would end the
    // program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::path(std::string_view name) const {
    return std::filesystem::path(path_) / name;
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const std::string file = path(name);
    require(create_parents(file) && write_file(file, bytes), "cannot write " + file);
    return file;
}

std::string TempDir::read(std::string_view name) const {
    const auto bytes = read_file(path(name));
    require(bytes.has_value(), "cannot read " + path(name));
    return *bytes;
}

std::vector<std::string> TempDir::list(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path(folder))) {
        names.push_back(entry.path().filename());
    }
    // directory_iterator promises no order, so sorting lets tests compare the list directly.
    std::ranges::sort(names);
    return names;
}

}  // namespace kestro::test
