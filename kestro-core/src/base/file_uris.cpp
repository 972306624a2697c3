#include "kestro/base/file_uris.hpp"

#include <array>
#include <climits>

#include <unistd.h>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/env.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::clipboard {
namespace {

constexpr std::string_view kScheme = "file://";
constexpr std::string_view kLocalHost = "localhost";
constexpr std::string_view kUnreservedMarks = "-./:_~";

std::string expand_home(std::string_view path) {
    const auto home = path.starts_with("~/") ? env_value("HOME") : std::nullopt;
    return home ? fmt::format("{}{}", *home, path.substr(1)) : std::string(path);
}

std::string make_absolute(std::string path) {
    if (path.starts_with('/')) {
        return path;
    }
    std::array<char, PATH_MAX> folder{};
    return getcwd(folder.data(), folder.size()) != nullptr ? fmt::format("{}/{}", folder.data(), path) : path;
}

std::string percent_encode(std::string_view bytes) {
    std::string encoded;
    for (const char byte : bytes) {
        if (is_ascii_alphanumeric(byte) || kUnreservedMarks.contains(byte)) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string percent_decode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const bool escape =
            text.size() >= 3 && text[0] == '%' && hex_digit_value(text[1]) >= 0 && hex_digit_value(text[2]) >= 0;
        bytes += escape ? static_cast<char>(hex_digit_value(text[1]) * 16 + hex_digit_value(text[2])) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return bytes;
}

std::string item_uri(std::string_view item) {
    if (item.starts_with('/') || !item.contains("://")) {
        return path_to_file_uri(item);
    }
    // A line end would let one item add entries to the list.
    return replace_all(replace_all(item, "\r", "%0D"), "\n", "%0A");
}

}  // namespace

std::string path_to_file_uri(std::string_view path) {
    return std::string(kScheme) + percent_encode(make_absolute(expand_home(path)));
}

std::optional<std::string> file_uri_to_path(std::string_view uri) {
    if (!uri.starts_with(kScheme)) {
        return std::nullopt;
    }
    const std::string_view rest = uri.substr(kScheme.size());
    const std::string_view host = rest.substr(0, rest.find('/'));
    const bool is_local = host == kLocalHost || rest.starts_with('/');
    const std::string path = percent_decode(rest.substr(host.size()));
    if (!is_local || path.contains('\0')) {
        return std::nullopt;
    }
    return decode_utf8_lossy(path);
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> kept;
    for (const std::string_view line : lines(text)) {
        if (const std::string_view entry = trim(line); !entry.empty() && !entry.starts_with('#')) {
            kept.emplace_back(entry);
        }
    }
    return kept;
}

std::string to_uri_list(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        list += item_uri(item) + "\r\n";
    }
    return list;
}

std::vector<std::string> parse_uri_list(std::string_view text) {
    std::vector<std::string> paths;
    for (const std::string& uri : split_lines(text)) {
        if (auto path = file_uri_to_path(uri)) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

std::string gnome_copied_files(const std::vector<std::string>& items, bool cut) {
    std::string text = cut ? "cut\n" : "copy\n";
    for (const std::string& uri : split_lines(to_uri_list(items))) {
        text += uri + '\n';
    }
    return text;
}

CopiedFiles parse_gnome_copied_files(std::string_view text) {
    const std::string_view body = trim_start(text);
    const std::string_view first_line = body.substr(0, body.find('\n'));
    const std::string_view verb = trim_end(first_line);
    if (verb != "copy" && verb != "cut") {
        return {};
    }
    return {verb == "cut", parse_uri_list(body.substr(first_line.size()))};
}

}  // namespace kestro::clipboard
