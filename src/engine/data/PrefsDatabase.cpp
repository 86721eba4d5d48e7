/*
 * Loads a SQLite key-value table into a map in one go and later writes batches of changes back,
 * each in a single transaction. open() checks integrity, sets the journal mode, creates or
 * verifies the schema, copies the rows out and only then prepares the three statements that
 * write() runs. exec(), prepare(), singleText() and stepDone() leave their result code in
 * lastCode_ and, on failure, a message in problem_; failure() turns a code into DAMAGED or
 * UNAVAILABLE. A failed open closes the handle but keeps the message.
 */
#include "engine/data/PrefsDatabase.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr int SCHEMA_VERSION = 1;

// Resets a statement after use so it can run again and releases its bindings.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// Indexes count from 1, like ?1 and ?2 in the SQL. SQLite keeps only the pointer, so the text must
// stay alive until the binding is cleared.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The text outlives the step: no copy needed.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, so the count refers to the UTF-8 form. SQL NULL
    // gives a null pointer and becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

void PrefsDatabase::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase() = default;

PrefsDatabase::~PrefsDatabase() {
    close();
}

void PrefsDatabase::close() {
    // Statements go before the connection: sqlite3_close_v2 puts off the real close while a
    // statement is still alive, and the file would stay open.
    upsert_.reset();
    remove_.reset();
    removeAll_.reset();
    db_.reset();
}

PrefsDatabase::Status PrefsDatabase::open(const std::filesystem::path& file, Values& values) {
    close();
    problem_.clear();
    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // a handle comes back even when opening fails
    Status status = Status::OK;
    if (code != SQLITE_OK) {
        status = failure(code, file);
    } else {
        // Wait up to two seconds for another connection's lock before giving up with SQLITE_BUSY.
        sqlite3_busy_timeout(db_.get(), 2000);
        status = checkAndLoad(file, values);
    }
    if (status != Status::OK) close();
    return status;
}

PrefsDatabase::Status PrefsDatabase::checkAndLoad(const std::filesystem::path& file,
                                                  Values& values) {
    // The first read of a file that is no database fails here (SQLITE_NOTADB).
    std::optional<std::string> check = singleText("PRAGMA quick_check");
    if (!check) return failure(lastCode_, file);
    if (*check != "ok") {
        problem_ = "integrity check: " + *check;
        return Status::DAMAGED;
    }
    // Both settings are made before ensureSchema() begins a transaction, since SQLite does not
    // change them inside one.
    if (!exec("PRAGMA journal_mode=DELETE") ||
        !exec(durable_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF")) {
        return failure(lastCode_, file);
    }
    Status status = ensureSchema();
    if (status == Status::OK) status = loadValues(values);
    if (status == Status::OK) status = prepareWrites();
    return status;
}

PrefsDatabase::Status PrefsDatabase::ensureSchema() {
    std::optional<std::string> tables = singleText("SELECT count(*) FROM sqlite_schema");
    std::optional<std::string> version = singleText("PRAGMA user_version");
    if (!tables || !version) return failure(lastCode_, {});
    // No tables means a new or empty file. Table and version are created in one transaction, so a
    // crash cannot leave one without the other. The value column has no declared type, so the
    // integer 12 and the text "12" each come back as they were bound.
    if (*tables == "0") {
        bool created = exec("BEGIN IMMEDIATE") &&
                       exec(
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) "
                           "WITHOUT ROWID") &&
                       exec("PRAGMA user_version = 1") && exec("COMMIT");
        if (!created) {
            if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
            return failure(lastCode_, {});
        }
        return Status::OK;
    }
    // Versions are compared as text, "1" against "1". Another program's database that has tables
    // but never set user_version reads "0" and is refused.
    if (*version != std::to_string(SCHEMA_VERSION)) {
        problem_ = "unknown schema version " + *version;
        return Status::DAMAGED;
    }
    return Status::OK;
}

PrefsDatabase::Status PrefsDatabase::loadValues(Values& values) {
    Statement select = prepare("SELECT key, value FROM prefs");
    if (!select) {
        problem_ = "not a preferences store: " + problem_;
        return Status::DAMAGED;
    }
    // Rows gather in a local map, so a read that breaks off halfway leaves the caller's values as
    // they were.
    Values loaded;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = columnText(select.get(), 0);
        // The stored type is asked for before the value is read, because a converting read would
        // make the answer undefined.
        int type = sqlite3_column_type(select.get(), 1);
        if (type == SQLITE_TEXT) {
            loaded.insert_or_assign(std::move(key), columnText(select.get(), 1));
        } else if (type == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
            // Only this store writes here, and only ints; anything else is ignored.
            if (std::in_range<int>(number)) {
                loaded.insert_or_assign(std::move(key), static_cast<int>(number));
            }
        }
    }
    if (code != SQLITE_DONE) return failure(code, {});
    values = std::move(loaded);
    return Status::OK;
}

// Runs after ensureSchema(), since SQLite looks up the table and its columns when it compiles a
// statement.
PrefsDatabase::Status PrefsDatabase::prepareWrites() {
    upsert_ = prepare(
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    remove_ = prepare("DELETE FROM prefs WHERE key = ?1");
    removeAll_ = prepare("DELETE FROM prefs");
    if (!upsert_ || !remove_ || !removeAll_) {
        problem_ = "not a preferences store: " + problem_;
        return Status::DAMAGED;
    }
    return Status::OK;
}

bool PrefsDatabase::write(bool clearFirst, const Changes& changes) {
    if (!db_) {
        problem_ = "store is not open";
        return false;
    }
    problem_.clear();
    // IMMEDIATE takes the write lock at once, so a busy store fails here, before any row has
    // changed and with nothing to roll back.
    if (!exec("BEGIN IMMEDIATE")) return false;
    if (applyChanges(clearFirst, changes) && exec("COMMIT")) return true;
    // Keep the first message, because a failing ROLLBACK would overwrite it. SQLite ends the
    // transaction itself after some errors; autocommit is then back on and no ROLLBACK is due.
    std::string why = problem_;
    if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
    problem_ = why;
    return false;
}

bool PrefsDatabase::applyChanges(bool clearFirst, const Changes& changes) {
    // The clear comes before the changes, so values set after a deleteAll survive it: clearFirst
    // with {b: 2} leaves just b.
    if (clearFirst) {
        StatementUse use(removeAll_.get());
        if (!stepDone(removeAll_.get())) return false;
    }
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? upsert_.get() : remove_.get();
        // Scoped to one pass of the loop, so the statement is reset and its bindings are dropped
        // before the next key uses it. Deleting a key that is not stored removes no row and still
        // counts as done.
        StatementUse use(statement);
        bindText(statement, 1, key);
        if (value && std::holds_alternative<int>(*value)) {
            sqlite3_bind_int(statement, 2, std::get<int>(*value));
        } else if (value) {
            bindText(statement, 2, std::get<std::string>(*value));
        }
        if (!stepDone(statement)) return false;
    }
    return true;
}

bool PrefsDatabase::exec(const char* sql) {
    char* message = nullptr;
    lastCode_ = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    // Copy the message before it is freed. Success leaves problem_ alone, so an earlier reason is
    // not lost.
    if (lastCode_ != SQLITE_OK) problem_ = message ? message : sqlite3_errstr(lastCode_);
    sqlite3_free(message);
    return lastCode_ == SQLITE_OK;
}

PrefsDatabase::Statement PrefsDatabase::prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    lastCode_ = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    if (lastCode_ != SQLITE_OK) problem_ = sqlite3_errmsg(db_.get());
    // After an error raw is null, so callers test the returned Statement.
    return Statement(raw);
}

// Gives the first column of the first row, copied before the statement is finalized. No row at all
// is nullopt, just like an error.
std::optional<std::string> PrefsDatabase::singleText(const char* sql) {
    Statement statement = prepare(sql);
    if (!statement) return std::nullopt;
    lastCode_ = sqlite3_step(statement.get());
    if (lastCode_ == SQLITE_ROW) return columnText(statement.get(), 0);
    problem_ = sqlite3_errmsg(db_.get());
    return std::nullopt;
}

bool PrefsDatabase::stepDone(sqlite3_stmt* statement) {
    lastCode_ = sqlite3_step(statement);
    if (lastCode_ == SQLITE_DONE) return true;
    problem_ = sqlite3_errmsg(db_.get());
    return false;
}

PrefsDatabase::Status PrefsDatabase::failure(int code, const std::filesystem::path& file) {
    // A more exact message set earlier wins over SQLite's general one.
    if (problem_.empty()) problem_ = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
            return Status::DAMAGED;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: {
            // An existing file we may not read is as good as damaged; a missing folder is not.
            std::error_code ignored;
            return !file.empty() && std::filesystem::exists(file, ignored) ? Status::DAMAGED
                                                                           : Status::UNAVAILABLE;
        }
        default:
            return Status::UNAVAILABLE;
    }
}

}  // namespace engine
