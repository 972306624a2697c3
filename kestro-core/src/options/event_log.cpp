#include "kestro/options/event_log.hpp"

#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

Result<std::string> read_first_line(const FileDescriptor& file) {
    std::string head;
    for (std::size_t searched = 0; head.find('\n', searched) == std::string::npos;) {
        searched = head.size();
        const auto count = file.read_some(head);
        if (!count) {
            return failure(count.error());
        }
        if (*count == 0) {
            break;
        }
    }
    const std::string_view line = LineReader(head).next().value_or(Line{}).text;
    if (!is_valid_utf8(line)) {
        return failure("stream did not contain valid UTF-8");
    }
    return std::string(line);
}

/// What the file lacks before a row can follow: the header, the end of its last line, or nothing.
Result<std::string> missing_preamble(const std::string& path, const std::string& header) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        return header + '\n';
    }
    if (!S_ISREG(status.st_mode)) {
        return failure(fmt::format("cannot open logging file {}: not a regular file", path));
    }
    if (status.st_size == 0) {
        return header + '\n';
    }
    const auto file = FileDescriptor::open(path, O_RDONLY);
    if (!file) {
        return failure(file.error());
    }
    const auto found = read_first_line(*file);
    if (!found) {
        return failure(found.error());
    }
    if (*found != header) {
        return failure(
            fmt::format("logging file {} exists with different header '{}', expected '{}'; refusing to append/truncate",
                        path, *found, header));
    }
    char last = '\n';
    const bool unterminated = pread(file->get(), &last, 1, status.st_size - 1) == 1 && last != '\n';
    return unterminated ? "\n" : "";
}

}  // namespace

std::string csv_escape(std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
        return std::string(text);
    }
    return fmt::format("\"{}\"", replace_all(text, "\"", "\"\""));
}

Result<CsvEventLog> CsvEventLog::open(const std::string& path, std::string_view app,
                                      const std::vector<std::string>& columns) {
    if (const auto created = create_parents(path); !created) {
        return failure(created.error());
    }
    const auto preamble = missing_preamble(path, "timestamp,app,event," + join(columns, ","));
    if (!preamble) {
        return failure(preamble.error());
    }
    // Without O_NONBLOCK a pipe put in place meanwhile would hold the run until something reads it.
    auto file = FileDescriptor::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK);
    struct stat status{};
    if (file && (fstat(file->get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        file = failure("not a regular file");
    }
    if (!file) {
        return failure(fmt::format("cannot open logging file {}: {}", path, file.error()));
    }
    if (const auto written = file->write_all(*preamble); !written) {
        return failure(written.error());
    }
    return CsvEventLog(std::move(*file), app, columns.size());
}

CsvEventLog::CsvEventLog(FileDescriptor file, std::string_view app, std::size_t column_count)
    : file_(std::move(file)), app_field_(csv_escape(app)), column_count_(column_count) {}

void CsvEventLog::log(const std::vector<std::string>& values, std::string_view event) {
    if (!file_.is_open()) {
        return;
    }
    std::string row = fmt::format("{},{},{}", format_utc_timestamp(unix_seconds_now()), app_field_, event);
    for (std::size_t column = 0; column < column_count_; ++column) {
        row += ',';
        if (column < values.size()) {
            row += csv_escape(values[column]);
        }
    }
    row += '\n';
    // A full disk must not end the run that is being recorded.
    std::ignore = file_.write_all(row);
}

void CsvEventLog::finish() {
    log({}, "shutdown");
    file_ = FileDescriptor();
}

}  // namespace kestro
