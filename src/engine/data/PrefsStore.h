#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/PrefsDatabase.h"

namespace engine {

class Clock;

// The save store: integers and strings under string keys, kept in one SQLite file.
//
// Writes stay in memory until save(), which writes all of them in one transaction; reads see
// them at once. A key holds one kind of value at a time: getString on a key stored as an int
// (or getInt on a string) gives the default, and a set of the other kind replaces it.
//
// The destructor does not save, so a crash or a run that ends without save() loses exactly
// the writes since the last save; the app calls save() at its checkpoints and on exit.
//
// A file that cannot be read as this store (not a database, corrupt, another schema) is never
// deleted: it is renamed to "<name>.damaged-<yyyymmddHHMMSS>", one log line says so, and the
// store starts empty. If no file can be used at all, values live for this run only.
class PrefsStore {
  public:
    explicit PrefsStore(std::filesystem::path file);
    // The clock names the copy of a damaged file. Not durable: writes are not forced to the
    // disk, for a store in a folder that is thrown away after the run.
    PrefsStore(std::filesystem::path file, Clock& clock, bool durable = true);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;
    // Every value as it reads now, the unsaved writes included.
    const PrefsDatabase::Values& values() const { return values_; }

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the pending changes; false (and a log line) if they could not be written, in
    // which case they stay pending for the next save.
    bool save();
    bool hasUnsavedChanges() const { return clearPending_ || !pending_.empty(); }
    // False when no file could be used: saves fail and values last for this run only.
    bool isPersistent() const { return database_.isOpen(); }
    const std::filesystem::path& file() const { return file_; }

  private:
    void openOrRecover(Clock& clock);
    void recoverDamaged(Clock& clock);
    std::optional<std::filesystem::path> moveAside(Clock& clock) const;
    void clearBlockers(Clock& clock) const;
    std::optional<std::filesystem::path> renameAside(const std::filesystem::path& from,
                                                     Clock& clock) const;
    void set(std::string_view key, PrefsDatabase::Value value);

    std::filesystem::path file_;
    PrefsDatabase database_;
    PrefsDatabase::Values values_;
    PrefsDatabase::Changes pending_;
    bool clearPending_ = false;
};

}  // namespace engine
