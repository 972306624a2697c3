/*
 * Holds one piece of clipboard content in several formats, as a map from MIME type to bytes. The
 * from_ functions write the same content under several types, so that different readers find one
 * they know; the read_ functions try those types from the most specific to the loosest. The bytes
 * are immutable and held by shared pointers, so copies of a payload share them.
 */
#include "kestro/gui/clipboard/payload.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/file_uris.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::clipboard {

// An empty type or empty content yields a payload without entries, unlike from_text, which stores
// even an empty text.
ClipboardPayload ClipboardPayload::single(std::string mime, std::string bytes) {
    ClipboardPayload payload;
    if (!mime.empty() && !bytes.empty()) {
        payload.insert(std::move(mime), std::move(bytes));
    }
    return payload;
}

ClipboardPayload ClipboardPayload::from_text(std::string text) {
    const auto bytes = std::make_shared<const std::string>(std::move(text));
    ClipboardPayload payload;
    // Both names point to the same string, so the text is held once.
    payload.entries_ = {{kMimeTextUtf8, bytes}, {kMimeUtf8String, bytes}};
    return payload;
}

ClipboardPayload ClipboardPayload::from_files(const std::vector<std::string>& paths, bool cut) {
    ClipboardPayload payload = from_text(join(paths, "\n"));
    payload.insert(kMimeUriList, to_uri_list(paths));
    payload.insert(kMimeCopiedFiles, gnome_copied_files(paths, cut));
    return payload;
}

ClipboardPayload ClipboardPayload::from_image(std::string bytes, std::string mime, std::uint32_t width,
                                              std::uint32_t height) {
    // Takes the byte count now, because `bytes` is moved away further down.
    const ImageMeta meta{std::move(mime), width, height, bytes.size()};
    ClipboardPayload payload;
    payload.insert(kMimeImageMeta, meta.to_json());
    payload.insert(kMimeTextUtf8, fmt::format("[image: {}]", meta.summary()));
    // Without bytes the description and the placeholder text remain, but no image type is offered.
    if (!bytes.empty()) {
        payload.insert(meta.mime, std::move(bytes));
    }
    return payload;
}

ClipboardPayload ClipboardPayload::from_table(const std::vector<ClipRow>& rows, const ClipRow& header) {
    std::string tsv = (header.empty() ? "" : rows_to_tsv({header})) + rows_to_tsv(rows);
    // Passes a copy, since the same text is moved into the TSV entry next. A plain-text reader
    // thus gets the tab-separated rows, header first.
    ClipboardPayload payload = from_text(tsv);
    payload.insert(kMimeTsv, std::move(tsv));
    payload.insert(kMimeHtml, table_to_html(rows, header));
    return payload;
}

// Replaces an entry of the same type. The old string is left untouched, so other payloads sharing
// it keep their content.
void ClipboardPayload::insert(std::string mime, std::string bytes) {
    entries_[std::move(mime)] = std::make_shared<const std::string>(std::move(bytes));
}

// The view points into the stored string and must not outlive the entry. An entry with no bytes
// gives an empty view, not nullopt.
std::optional<std::string_view> ClipboardPayload::get(std::string_view mime) const {
    const auto entry = entries_.find(mime);
    return entry == entries_.end() ? std::nullopt : std::optional<std::string_view>(*entry->second);
}

std::optional<std::string> ClipboardPayload::text(std::string_view mime) const {
    const auto bytes = get(mime);
    return bytes ? std::optional(decode_utf8_lossy(*bytes)) : std::nullopt;
}

std::optional<std::string> ClipboardPayload::first_text_of(const std::vector<std::string>& mimes) const {
    const auto mime = first_available(mimes);
    return mime ? text(*mime) : std::nullopt;
}

// The order of `mimes` decides, not the order of the entries, so callers list their preferred type
// first.
std::optional<std::string> ClipboardPayload::first_available(const std::vector<std::string>& mimes) const {
    const auto found = std::ranges::find_if(mimes, [this](const std::string& mime) { return contains(mime); });
    return found == mimes.end() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> ClipboardPayload::targets() const {
    std::vector<std::string> mimes;
    for (const auto& [mime, bytes] : entries_) {
        mimes.push_back(mime);
    }
    return mimes;
}

std::string ClipboardPayload::targets_text() const {
    std::vector<std::string> items;
    for (const auto& [mime, bytes] : entries_) {
        items.push_back(fmt::format("{} ({} B)", mime, bytes->size()));
    }
    return items.empty() ? "(empty)" : join(items, ", ");
}

std::string ClipboardPayload::preview(std::string_view mime, std::size_t max_chars) const {
    if (mime.starts_with("image/")) {
        const auto image = read_image();
        // The byte count serves images that read_image cannot describe, such as a lone image/webp
        // entry.
        return image ? image->summary() : fmt::format("{} bytes", get(mime).value_or("").size());
    }
    // Joining the words with single spaces puts a table or a multi-line text on one line. The
    // limit counts characters, not bytes, and the dots come on top: a limit of 20 gives up to 23.
    const std::string line = join(words(text(mime).value_or("")), " ");
    return count_chars(line) > max_chars ? take_chars(line, max_chars) + "..." : line;
}

// HTML comes last because it is returned with its markup.
std::optional<std::string> ClipboardPayload::read_text() const {
    return first_text_of({kMimeTextUtf8, kMimeText, kMimeUtf8String, kMimeHtml});
}

std::vector<std::string> ClipboardPayload::read_files() const {
    std::vector<std::string> paths = parse_uri_list(text(kMimeUriList).value_or(""));
    // The next source is tried whenever no path came out, so an entry that is present but has no
    // usable paths does not end the search.
    if (paths.empty()) {
        paths = parse_gnome_copied_files(text(kMimeCopiedFiles).value_or("")).paths;
    }
    if (paths.empty()) {
        paths = split_lines(read_text().value_or(""));
        // Plain text may be anything, so only lines that look like absolute paths stay: "/tmp/a"
        // is kept and "note" is dropped.
        std::erase_if(paths, [](const std::string& line) { return !line.starts_with('/'); });
    }
    return paths;
}

std::optional<ImageMeta> ClipboardPayload::read_image() const {
    if (auto meta = ImageMeta::parse(text(kMimeImageMeta).value_or(""))) {
        return meta;
    }
    if (const auto mime = first_available({"image/png", "image/jpeg", "image/gif"})) {
        // Without metadata only the type and the size are known; the dimensions keep their
        // defaults, as the image is not decoded.
        return ImageMeta{.mime = *mime, .byte_len = entries_.at(*mime)->size()};
    }
    return std::nullopt;
}

std::optional<TextRows> ClipboardPayload::read_table() const {
    // A TSV entry settles the matter even if it holds no rows, while HTML without rows lets the
    // search go on.
    if (const auto tsv = text(kMimeTsv)) {
        return parse_tsv(*tsv);
    }
    if (TextRows rows = parse_html_table(text(kMimeHtml).value_or("")); !rows.empty()) {
        return rows;
    }
    const std::string plain = read_text().value_or("");
    // Trimming first keeps a single line with a trailing newline from passing as a table: "a\n" is
    // none, but "a\nb" has two rows.
    const bool is_table = plain.contains('\t') || trim(plain).contains('\n');
    return is_table ? std::optional(parse_tsv(plain)) : std::nullopt;
}

}  // namespace kestro::clipboard
