#include "kestro/gui/session/store.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/dates.hpp"
#include "kestro/base/env.hpp"
#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/gui/session/migration.hpp"

#include "document.hpp"

namespace kestro::session {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kOwnerOnly = 0600;

bool is_plain_folder_name(std::string_view name) {
    const auto allowed = [](char c) { return is_ascii_alphanumeric(c) || c == '-' || c == '.' || c == '_'; };
    return !name.empty() && name.size() <= kMaxAppChars && is_ascii_alphanumeric(name.front()) &&
           std::ranges::all_of(name, allowed) && !name.contains("..");
}

fs::path base_directory(const std::optional<std::string>& dir, const std::optional<std::string>& config_home) {
    if (dir) {
        return *dir;
    }
    if (config_home && !config_home->empty()) {
        return *config_home;
    }
    return fs::path(env_value("HOME").value_or("")) / ".config";
}

fs::path resolved(const fs::path& path) {
    std::error_code error;
    const fs::path canonical = fs::canonical(path, error);
    return error ? path : canonical;
}

Result<std::size_t> stated_size(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        return failure(system_error_text(errno));
    }
    return static_cast<std::size_t>(status.st_size);
}

bool is_present(const std::string& path) {
    return stated_size(path).has_value();
}

Result<Json> read_document(const std::string& path) {
    const auto size = stated_size(path);
    if (!size) {
        return failure("unreadable: " + size.error());
    }
    if (*size > SESSION_SIZE_CAP) {
        return failure(fmt::format("oversized session file ({} bytes)", *size));
    }
    const auto text = read_text_file(path, {.max_bytes = SESSION_SIZE_CAP, .regular_only = true});
    auto document = text ? parse_session_json(*text) : failure(text.error());
    if (!document) {
        return failure("corrupt session file: " + document.error());
    }
    return document;
}

Result<ReadOutcome> restore(Json document, bool strip_paths) {
    const Json stored_theme = document["theme"];
    auto migrated = migrate_session(std::move(document));
    if (!migrated) {
        return failure(migrated.error());
    }
    auto state = SessionState::from_json(std::move(migrated->document), strip_paths);
    if (!state) {
        return failure(state.error());
    }

    ReadOutcome outcome{.state = std::move(*state)};
    if (migrated->found_version != SESSION_VERSION) {
        outcome.migrated_from = migrated->found_version;
    }
    if (outcome.state.dock_dropped) {
        outcome.warnings.emplace_back("invalid dock layout dropped; rest of session kept");
    }
    if (stored_theme.as_text() && !outcome.state.theme) {
        outcome.warnings.push_back(fmt::format("unknown theme {} dropped", quote(*stored_theme.as_text())));
    }
    return outcome;
}

/// Writes only what `read_document` will take back: valid UTF-8, within the cap.
Result<std::string> file_text(SessionState state) {
    std::string text = decode_utf8_lossy(to_pretty_text(std::move(state).to_json(session_timestamp_now())));
    text += '\n';
    if (text.size() > SESSION_SIZE_CAP) {
        return failure(fmt::format("session too large ({} bytes > {} cap)", text.size(), SESSION_SIZE_CAP));
    }
    return text;
}

std::string_view status_name(LoadStatus status) {
    switch (status) {
        case LoadStatus::Ok: return "ok";
        case LoadStatus::Migrated: return "migrated";
        case LoadStatus::Backup: return "backup";
        case LoadStatus::Missing: return "missing";
        case LoadStatus::Defaults: return "defaults";
    }
    std::unreachable();
}

}  // namespace

std::string load_status_line(const LoadReport& report) {
    std::string line = fmt::format("status={}", status_name(report.status));
    if (report.migrated_from) {
        line += fmt::format(" migrated_from=v{}", *report.migrated_from);
    }
    if (!report.warnings.empty()) {
        line += fmt::format(" warnings={}", report.warnings.size());
    }
    return line;
}

SessionStore::SessionStore(std::string session_path, std::string app_name)
    : app(std::move(app_name)), path_(std::move(session_path)) {}

Result<std::string> SessionStore::path(std::string_view app, const std::optional<std::string>& dir,
                                       const std::optional<std::string>& config_home) {
    if (!is_plain_folder_name(app)) {
        return failure("bad app name " + quote(app));
    }
    return (base_directory(dir, config_home) / "veltrano" / app / "session.json").string();
}

Result<ReadOutcome> SessionStore::read_file(bool strip_paths, const std::string& path) {
    auto document = read_document(path);
    return document ? restore(std::move(*document), strip_paths) : failure(document.error());
}

LoadReport SessionStore::load() const {
    std::vector<std::string> warnings;
    const bool has_main = is_present(path_);
    if (has_main) {
        auto main = read_file(strip_paths, path_);
        if (main) {
            const LoadStatus status = main->migrated_from ? LoadStatus::Migrated : LoadStatus::Ok;
            return {std::move(*main), status, path_};
        }
        warnings.push_back(main.error());
    }

    if (is_present(backup_path())) {
        auto backup = read_file(strip_paths, backup_path());
        if (backup) {
            warnings.emplace_back(has_main ? "recovered last good session from backup"
                                           : "main session missing; used backup");
            backup->warnings.insert(backup->warnings.begin(), warnings.begin(), warnings.end());
            return {std::move(*backup), LoadStatus::Backup, backup_path()};
        }
        warnings.push_back("backup unusable: " + backup.error());
    }

    warnings.emplace_back(has_main ? "using defaults" : "no session file; using defaults");
    ReadOutcome fresh{.state = defaults ? defaults() : SessionState::defaults(app), .warnings = std::move(warnings)};
    return {std::move(fresh), has_main ? LoadStatus::Defaults : LoadStatus::Missing, std::nullopt};
}

Result<SaveReport> SessionStore::save(const SessionState& state) const {
    auto repaired = restore(state.to_json(session_timestamp_now()), strip_paths || state.strip_paths);
    const auto text = repaired ? file_text(std::move(repaired->state)) : failure(repaired.error());
    if (!text) {
        return failure(text.error());
    }
    std::optional<std::string> backup = keep_backup ? back_up() : std::nullopt;
    const auto written = write_atomic(path_, *text);
    if (!written) {
        return failure(written.error());
    }
    return SaveReport{.path = path_, .backup = std::move(backup), .bytes = *written};
}

// Not a byte copy: a main file that does not read as a session must never replace a good backup.
std::optional<std::string> SessionStore::back_up() const {
    auto previous = read_file(strip_paths, path_);
    if (!previous) {
        return std::nullopt;
    }
    const auto text = file_text(std::move(previous->state));
    return text && write_atomic(backup_path(), *text) ? std::optional(backup_path()) : std::nullopt;
}

std::vector<std::string> SessionStore::clear() const {
    std::vector<std::string> removed;
    for (const std::string& file : {path_, backup_path()}) {
        if (unlink(file.c_str()) == 0) {
            removed.push_back(file);
        }
    }
    return removed;
}

Result<std::size_t> write_atomic(const std::string& path, std::string_view text) {
    if (const auto folder = create_parents(path); !folder) {
        return failure(folder.error());
    }
    const AtomicWriteOptions options{
        .temporary_prefix = ".session-",
        .temporary_suffix = ".tmp",
        .clocked = true,
        .new_file_mode = kOwnerOnly,
    };
    return kestro::write_atomic(path, text, options);
}

bool is_under_temp_dir(const std::string& path) {
    const std::string configured = env_value("TMPDIR").value_or("");
    const fs::path temp_dir = resolved(configured.empty() ? "/tmp" : configured);
    const fs::path candidate = resolved(path);
    return std::mismatch(temp_dir.begin(), temp_dir.end(), candidate.begin(), candidate.end()).first == temp_dir.end();
}

}  // namespace kestro::session
