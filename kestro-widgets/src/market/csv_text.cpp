/*
 * Loads CSV text from plain or gzipped files under a size limit, and cuts text into lines and
 * fields. `read_csv_file` chooses the route by the path's ending alone. The line helpers pull from
 * a reader that the caller keeps, so successive calls move on through the text. `CsvSplitter`
 * reuses its buffers from line to line, which makes its result short-lived.
 */
#include "kestro/market/csv_text.hpp"

#include <cerrno>
#include <cmath>

#include <sys/stat.h>

#include <fmt/core.h>

#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/process.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A path that `stat` cannot examine passes the first check, and gzip's own error text then
// explains the failure.
Result<std::string> gunzip_text(const std::string& path, std::size_t max_bytes) {
    // gzip itself would wait on a pipe for ever.
    if (struct stat status{}; stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return failure(fmt::format("cannot gunzip {}: not a regular file", path));
    }
    // `--` ends the options, so a path that begins with a dash is still taken as a file name.
    auto run = capture_process({"gzip", "-dc", "--", path}, max_bytes);
    if (!run) {
        return failure(fmt::format("cannot run gzip to read {}: {}", path, run.error()));
    }
    CommandOutput& output = run->output;
    if (run->exceeded_limit || output.code != 0) {
        // The limit is reported ahead of gzip's error text, because it is the reason the caller
        // can act on.
        const std::string reason = run->exceeded_limit ? fmt::format("output exceeds {} bytes", max_bytes)
                                                       : decode_utf8_lossy(output.stderr_text);
        return failure(fmt::format("cannot gunzip {}: {}", path, trim(reason)));
    }
    if (!is_valid_utf8(output.stdout_text)) {
        return failure(fmt::format("{} is not valid UTF-8", path));
    }
    return std::move(output.stdout_text);
}

}  // namespace

bool is_gzip_path(std::string_view path) {
    return path.ends_with(".gz") || path.ends_with(".gzip");
}

Result<std::string> read_csv_text(const std::string& path, std::size_t max_bytes) {
    auto text = read_text_file(path, {.max_bytes = max_bytes, .regular_only = true});
    // The reader's error is plain text, so a file over the limit is recognised by comparing it
    // with the system's text for EFBIG. The reworded message names the limit.
    if (!text && text.error() == system_error_text(EFBIG)) {
        return failure(fmt::format("more than {} bytes", max_bytes));
    }
    return text;
}

Result<std::string> read_csv_file(const std::string& path, std::size_t max_inflated_bytes) {
    if (is_gzip_path(path)) {
        return gunzip_text(path, max_inflated_bytes);
    }
    auto text = read_csv_text(path, max_inflated_bytes);
    if (!text) {
        return failure(fmt::format("cannot open CSV file {}: {}", path, text.error()));
    }
    return text;
}

// Left in place, the mark would become part of the first column's name, and a lookup of that
// column would fail.
std::string_view without_byte_order_mark(std::string_view text) {
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

// The line comes back untrimmed; trimming serves only to tell whether it is blank.
std::optional<Line> DataLines::next() {
    auto line = lines_.next();
    while (line && trim_start(line->text).empty()) {
        line = lines_.next();
    }
    return line;
}

std::optional<std::string_view> next_nonblank_line(LineReader& reader) {
    while (const auto line = reader.next()) {
        if (const std::string_view text = trim(line->text); !text.empty()) {
            return text;
        }
    }
    return std::nullopt;
}

// A `#` counts after leading blanks too, since the line has been trimmed by then.
std::optional<std::string_view> next_uncommented_line(LineReader& reader) {
    auto line = next_nonblank_line(reader);
    while (line && line->starts_with('#')) {
        line = next_nonblank_line(reader);
    }
    return line;
}

std::optional<std::string_view> next_slash_line(LineReader& reader) {
    auto line = next_nonblank_line(reader);
    while (line && !line->starts_with('/')) {
        line = next_nonblank_line(reader);
    }
    return line;
}

// The views returned point into `unquoted_` and last until the next call. The line a,"b,""c"""
// gives two fields, a and b,"c": the quoted comma is kept and each doubled quote becomes one. An
// empty line gives one empty field.
const std::vector<std::string_view>& CsvSplitter::split(std::string_view line) {
    fields_.clear();
    unquoted_.resize(line.size());  // unquoting only shortens, so the views taken below stay valid
    char* start = unquoted_.data();
    char* end = start;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' && !quoted) {
            fields_.push_back(trim({start, end}));
            // Fields lie end to end in the buffer, without their commas, so the next one starts
            // where this one stopped.
            start = end;
        } else if (line[i] != '"') {
            *end++ = line[i];
        } else if (quoted && line.substr(i + 1).starts_with('"')) {
            *end++ = line[++i];
        } else {
            // A quote that is not doubled is dropped and switches the state wherever it stands, so
            // after an unclosed one the remaining commas belong to the field.
            quoted = !quoted;
        }
    }
    fields_.push_back(trim({start, end}));
    return fields_;
}

// Copies the fields into strings, because the splitter that owns the characters ends with this
// call.
std::vector<std::string> split_csv_line(std::string_view line) {
    CsvSplitter splitter;
    const auto& fields = splitter.split(line);
    return {fields.begin(), fields.end()};
}

Result<double> parse_number_cell(std::string_view cell, std::size_t line) {
    // The finite check also turns away infinities and NaN, so later arithmetic on prices need not
    // expect them from a cell.
    if (const auto number = parse_f64(cell); number && std::isfinite(*number)) {
        return *number;
    }
    return failure(fmt::format("line {}: {} is not a finite number", line, quote_excerpt(cell)));
}

}  // namespace kestro
