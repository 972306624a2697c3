#include "kestro/gui/commands/recents_file.hpp"

#include <cerrno>

#include <unistd.h>

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/json/search.hpp"
#include "kestro/json/strings.hpp"

namespace kestro::commands {
namespace {

/// The file's name with "tmp" for its extension; the process id follows.
std::string temporary_prefix(std::string_view path) {
    const std::string_view name = split(path, '/').back();
    const std::size_t dot = name.rfind('.');
    return fmt::format("{}.tmp", dot == 0 ? name : name.substr(0, dot));
}

/// What stands between the list's brackets.
Result<std::string_view> recent_list(std::string_view text) {
    const std::size_t name = text.find(R"("recent")");
    const std::string_view value = name == std::string_view::npos ? "" : text.substr(name);
    const auto opening = find_json_mark(value, '[', 0);
    if (!opening) {
        return failure("recents JSON needs a 'recent' list");
    }
    const auto closing = find_json_mark(value, ']', *opening);
    if (!closing) {
        return failure("unterminated 'recent' list");
    }
    return value.substr(*opening + 1, *closing - *opening - 1);
}

}  // namespace

std::string recents_json_escape(std::string_view text) {
    return json_escape(text);
}

std::string recents_json(const CommandRegistry& registry) {
    std::vector<std::string> ids;
    for (const std::string& id : registry.recents()) {
        ids.push_back(json_quote(id));
    }
    return R"({"version": 1, "recent": [)" + join(ids, ", ") + "]}";
}

Result<> save_recents(const CommandRegistry& registry, const std::string& path) {
    if (Result<> created = create_parents(path); !created) {
        return created;
    }
    const auto written =
        write_atomic(path, recents_json(registry) + '\n', {.temporary_prefix = temporary_prefix(path)});
    return written ? Result<>{} : failure(written.error());
}

Result<std::size_t> parse_recents(CommandRegistry& registry, std::string_view text) {
    const Result<std::string_view> list = recent_list(text);
    if (!list) {
        return failure(list.error());
    }
    std::vector<std::string> ids;
    for (std::size_t at = list->find('"'); at != std::string_view::npos; at = list->find('"', at)) {
        auto id = scan_json_string(*list, at, JsonEscapes::Forgiving);
        if (!id) {
            return failure(id.error() == JsonStringError::UnterminatedEscape ? "unterminated escape"
                                                                             : "unterminated string");
        }
        ids.push_back(std::move(*id));
    }
    return registry.set_recents(ids);
}

Result<std::size_t> load_recents(CommandRegistry& registry, const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) {
        return 0;
    }
    const Result<std::string> text = read_text_file(path);
    return text ? parse_recents(registry, *text) : failure(text.error());
}

}  // namespace kestro::commands
