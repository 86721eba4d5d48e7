/*
 * Keeps preferences in memory and mirrors them to a SQLite file when asked. The constructor opens
 * the file, first moving obstacles out of the way, and swaps a damaged file for a new one after
 * renaming it. Getters read values_ alone; setters and deletes update values_ and also record the
 * change in pending_ or clearPending_. save() hands both to the database and forgets them only
 * after a commit, so a failed save can be repeated.
 */
#include "engine/data/PrefsStore.h"

#include "engine/device/Log.h"
#include "engine/device/SystemClock.h"

namespace engine {

namespace {

// Files SQLite may keep beside the store; they belong to it and move with it.
constexpr const char* SIDE_FILES[] = {"-journal", "-wal", "-shm"};

// Appends to the file name without a separator: "a.db" and "-wal" give "a.db-wal", where operator/
// would give a path inside "a.db".
std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    SystemClock clock;
    openOrRecover(clock);
}

PrefsStore::PrefsStore(std::filesystem::path file, Clock& clock, bool durable)
    : file_(std::move(file)) {
    // Has to come before the open, which is where the setting is applied.
    database_.setDurable(durable);
    openOrRecover(clock);
}

PrefsStore::~PrefsStore() = default;

void PrefsStore::openOrRecover(Clock& clock) {
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // Goes first because these obstacles would make the open itself fail.
    clearBlockers(clock);
    // Measured before opening, since creating the schema gives the file a size.
    bool empty = std::filesystem::is_regular_file(file_, ignored) &&
                 std::filesystem::file_size(file_, ignored) == 0;
    PrefsDatabase::Status status = database_.open(file_, values_);
    if (status == PrefsDatabase::Status::OK && empty) {
        Log::line("prefs: " + file_.string() + " was an empty file, starting empty");
    }
    if (status == PrefsDatabase::Status::DAMAGED) {
        recoverDamaged(clock);
    } else if (status == PrefsDatabase::Status::UNAVAILABLE) {
        Log::line("prefs: cannot open " + file_.string() + " (" + database_.problem() +
                  "); changes will not be kept this run");
    }
}

void PrefsStore::recoverDamaged(Clock& clock) {
    // Copied now, because the second open() clears the database's own message.
    std::string problem = database_.problem();
    std::string start = "prefs: " + file_.string() + " is damaged (" + problem + "); ";
    // The failed open() has already closed its handle, so the file is free to be renamed.
    std::optional<std::filesystem::path> aside = moveAside(clock);
    if (!aside) {
        Log::line(start + "it cannot be moved aside, so changes will not be kept this run");
        return;
    }
    // The old name is vacant now, so this creates a new store and loads an empty map.
    if (database_.open(file_, values_) != PrefsDatabase::Status::OK) {
        Log::line(start + "kept as " + aside->string() + ", and a new store cannot be made (" +
                  database_.problem() + ")");
        database_.close();
        return;
    }
    Log::line(start + "kept as " + aside->string() + ", starting empty");
}

// Things SQLite cannot get past and that hold no data of ours: a store that is a link to
// nowhere, a side file that is a folder or a link. Moving them aside (never deleting) loses
// nothing; a side file that is a real file may be a journal to roll back and stays.
void PrefsStore::clearBlockers(Clock& clock) const {
    std::error_code error;
    auto store = std::filesystem::symlink_status(file_, error);
    // symlink_status looks at the link itself while exists follows it; a link whose target is
    // missing is the one case where both tests hold.
    if (std::filesystem::is_symlink(store) && !std::filesystem::exists(file_, error)) {
        auto aside = renameAside(file_, clock);
        Log::line("prefs: " + file_.string() + " was a link to nowhere; " +
                  (aside ? "kept as " + aside->string() + ", starting empty"
                         : std::string("it cannot be moved aside")));
    }
    for (const char* side : SIDE_FILES) {
        std::filesystem::path path = withSuffix(file_, side);
        auto status = std::filesystem::symlink_status(path, error);
        // Leaves absent side files and real ones alone. A link is not a regular file here even
        // when it points to one, so it is moved.
        if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) continue;
        auto aside = renameAside(path, clock);
        Log::line("prefs: " + path.string() + " is not a file SQLite made; " +
                  (aside ? "moved aside as " + aside->string()
                         : std::string("it cannot be moved aside")));
    }
}

std::optional<std::filesystem::path> PrefsStore::renameAside(const std::filesystem::path& from,
                                                             Clock& clock) const {
    // The stamp alone may repeat, so a counter follows: x.damaged-S, then x.damaged-S-2, then
    // x.damaged-S-3. The loop looks at links themselves, so a dangling link also counts as a taken
    // name and is not overwritten.
    std::filesystem::path base = withSuffix(from, ".damaged-" + clock.now().stamp());
    std::filesystem::path target = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++n) {
        target = withSuffix(base, "-" + std::to_string(n));
    }
    std::filesystem::rename(from, target, error);
    if (error) return std::nullopt;
    return target;
}

std::optional<std::filesystem::path> PrefsStore::moveAside(Clock& clock) const {
    std::optional<std::filesystem::path> aside = renameAside(file_, clock);
    if (!aside) return std::nullopt;
    std::filesystem::path target = *aside;
    std::error_code error;
    // Side files take the new name of the store as their base, so a journal still pairs with its
    // database: x.damaged-S goes with x.damaged-S-journal.
    for (const char* side : SIDE_FILES) {
        std::filesystem::path from = withSuffix(file_, side);
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, withSuffix(target, side), error);
        }
    }
    return target;
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds a string, which leads to the default.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

// Looks at the key alone, whatever its kind, so it can be true while getInt() or getString() still
// gives the default.
bool PrefsStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void PrefsStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void PrefsStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// Both maps need their own value: the first insert copies it and the second takes it over. A later
// set of the same key replaces the pending one, so only the last value is written.
void PrefsStore::set(std::string_view key, PrefsDatabase::Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

// The deletion is recorded even for a key that is not in values_, so the next save() still has a
// change to write.
void PrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier pending changes are dropped, as the clear would undo them anyway. Sets made afterwards
// collect in pending_ and are applied after the clear: set a, deleteAll, set b saves only b.
void PrefsStore::deleteAll() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
}

bool PrefsStore::save() {
    if (!hasUnsavedChanges()) return true;
    if (!database_.isOpen()) return false;  // reported when opening
    if (!database_.write(clearPending_, pending_)) {
        Log::line("prefs: saving " + file_.string() + " failed (" + database_.problem() +
                  "); will try again at the next save");
        return false;
    }
    // Reached only after the commit. Clearing sooner would lose the changes of a failed save.
    pending_.clear();
    clearPending_ = false;
    return true;
}

}  // namespace engine
