// Paths as file URIs, and the two list formats in which desktop programs exchange them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::clipboard {

/// "~/" stands for HOME and a relative path starts at the current folder. Nothing is normalised.
std::string path_to_file_uri(std::string_view path);

/// Nothing for another scheme, another host or a path with a NUL in it.
std::optional<std::string> file_uri_to_path(std::string_view uri);

/// The trimmed lines that are neither blank nor "#" comments.
std::vector<std::string> split_lines(std::string_view text);

/// "text/uri-list". An item that holds "://" and does not begin with "/" is a URI already; any other is a path.
std::string to_uri_list(const std::vector<std::string>& items);

/// The local files of the list. Every other line is skipped.
std::vector<std::string> parse_uri_list(std::string_view text);

struct CopiedFiles {
    bool cut = false;
    std::vector<std::string> paths;

    bool operator==(const CopiedFiles&) const = default;
};

/// "x-special/gnome-copied-files": a line "copy" or "cut", then the URIs of `to_uri_list`.
std::string gnome_copied_files(const std::vector<std::string>& items, bool cut);

/// No paths when the first line is neither "copy" nor "cut".
CopiedFiles parse_gnome_copied_files(std::string_view text);

}  // namespace kestro::clipboard
