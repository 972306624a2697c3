// Keeping a session in a file, with the one before it as a backup.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/session/state.hpp"

namespace kestro::session {

/// The most bytes of a session file that is read or written.
inline constexpr std::size_t SESSION_SIZE_CAP = 1'048'576;

struct ReadOutcome {
    SessionState state;
    std::optional<int> migrated_from;  ///< the file's version, when it is an older one
    std::vector<std::string> warnings;
};

enum class LoadStatus {
    Ok,
    Migrated,
    Backup,    ///< the main file is missing or unusable, and the backup stood in
    Missing,   ///< no main file and no usable backup
    Defaults,  ///< an unusable main file and no usable backup
};

struct LoadReport : ReadOutcome {
    LoadStatus status = LoadStatus::Ok;
    std::optional<std::string> source;  ///< the file that the state came from
};

/// "status=migrated migrated_from=v1 warnings=2"
std::string load_status_line(const LoadReport& report);

struct SaveReport {
    std::string path;
    std::optional<std::string> backup;  ///< when this save wrote one
    std::size_t bytes = 0;
    int version = SESSION_VERSION;

    bool operator==(const SaveReport&) const = default;
};

/// Holds no lock and no open file. Of two processes that save to one path, the later wins.
class SessionStore {
public:
    SessionStore(std::string session_path, std::string app_name);

    /// "<base>/veltrano/<app>/session.json", where the base is `dir`, else a `config_home` that is not empty, else
    /// "$HOME/.config". Refuses an app name that is no plain folder name.
    [[nodiscard]] static Result<std::string> path(std::string_view app,
                                                  const std::optional<std::string>& dir = std::nullopt,
                                                  const std::optional<std::string>& config_home = std::nullopt);

    const std::string& main_path() const { return path_; }
    std::string backup_path() const { return path_ + ".bak"; }

    /// Reads, migrates and repairs one file.
    [[nodiscard]] static Result<ReadOutcome> read_file(bool strip_paths, const std::string& path);

    /// The main file, else the backup, else the defaults. Changes no file.
    LoadReport load() const;

    /// Writes a repaired copy of the state. A failure leaves the main file as it was.
    [[nodiscard]] Result<SaveReport> save(const SessionState& state) const;

    /// Removes the main file and the backup, and returns the paths that it removed.
    std::vector<std::string> clear() const;

    std::string app;
    Callback<SessionState()> defaults;  ///< stands in for `SessionState::defaults`
    bool strip_paths = false;
    bool keep_backup = true;

private:
    std::optional<std::string> back_up() const;

    std::string path_;
};

/// Replaces the file in one step, and creates the folders it needs. A new file is for its owner's eyes only.
[[nodiscard]] Result<std::size_t> write_atomic(const std::string& path, std::string_view text);

/// The temporary directory itself counts. A path that does not exist is judged as it is written.
bool is_under_temp_dir(const std::string& path);

}  // namespace kestro::session
