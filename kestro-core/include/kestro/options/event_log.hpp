// The CSV file in which an application records its runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/result.hpp"

namespace kestro {

/// Quotes a field that holds a comma, a double quote or a line break.
std::string csv_escape(std::string_view text);

/// Rows of "timestamp,app,event" and the application's own columns. The file is only ever appended to, and each
/// row reaches it at once.
class CsvEventLog {
public:
    /// Creates the file and its folder as needed, and refuses a file that has another header.
    [[nodiscard]] static Result<CsvEventLog> open(const std::string& path, std::string_view app,
                                                  const std::vector<std::string>& columns);

    CsvEventLog(CsvEventLog&&) noexcept = default;
    ~CsvEventLog() { finish(); }

    /// Missing values are left empty and surplus ones dropped. A row that cannot be written is lost.
    void log(const std::vector<std::string>& values, std::string_view event);

    /// Writes the "shutdown" row, which is the last.
    void finish();

private:
    CsvEventLog(FileDescriptor file, std::string_view app, std::size_t column_count);

    FileDescriptor file_;  ///< closed once the log is finished
    std::string app_field_;
    std::size_t column_count_;
};

}  // namespace kestro
