// One piece of data under several MIME types at once, so that a receiver can take the richest form it knows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/gui/clipboard/image_meta.hpp"
#include "kestro/gui/clipboard/tables.hpp"

namespace kestro::clipboard {

inline constexpr const char* kMimeTextUtf8 = "text/plain;charset=utf-8";
inline constexpr const char* kMimeText = "text/plain";
inline constexpr const char* kMimeUtf8String = "UTF8_STRING";
inline constexpr const char* kMimeHtml = "text/html";
inline constexpr const char* kMimeUriList = "text/uri-list";
inline constexpr const char* kMimeCopiedFiles = "x-special/gnome-copied-files";
inline constexpr const char* kMimeTsv = "text/tab-separated-values";
inline constexpr const char* kMimeImageMeta = "application/x-veltrano-image-meta";

/// Types are compared and listed byte by byte. Copies are independent, yet cost the same whatever the size of the
/// data, since stored bytes never change and so can be shared.
class ClipboardPayload {
public:
    /// Has no entry when the type or the bytes are empty.
    static ClipboardPayload single(std::string mime, std::string bytes);

    static ClipboardPayload from_text(std::string text);
    static ClipboardPayload from_files(const std::vector<std::string>& paths, bool cut);

    /// Without bytes, only the description is offered.
    static ClipboardPayload from_image(std::string bytes, std::string mime, std::uint32_t width, std::uint32_t height);

    /// An empty header is none.
    static ClipboardPayload from_table(const std::vector<ClipRow>& rows, const ClipRow& header = {});

    /// Replaces what the type held before.
    void insert(std::string mime, std::string bytes);

    bool empty() const { return entries_.empty(); }
    bool contains(std::string_view mime) const { return entries_.contains(mime); }
    std::optional<std::string_view> get(std::string_view mime) const;

    /// The entry with invalid UTF-8 replaced.
    std::optional<std::string> text(std::string_view mime) const;
    std::optional<std::string> first_text_of(const std::vector<std::string>& mimes) const;

    /// The first of the listed types that is present.
    std::optional<std::string> first_available(const std::vector<std::string>& mimes) const;

    std::vector<std::string> targets() const;

    /// "UTF8_STRING (2 B), text/plain;charset=utf-8 (2 B)", or "(empty)".
    std::string targets_text() const;

    /// The entry on one line, with "..." after `max_chars` characters; for an image type, its description.
    std::string preview(std::string_view mime, std::size_t max_chars) const;

    // Each reader tries the types made for its kind of data first, and then the more general ones.
    std::optional<std::string> read_text() const;
    std::vector<std::string> read_files() const;
    std::optional<ImageMeta> read_image() const;
    std::optional<TextRows> read_table() const;

private:
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> entries_;
};

}  // namespace kestro::clipboard
