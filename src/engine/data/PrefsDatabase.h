#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite side of PrefsStore: one table of key → integer or text, written only through
// prepared statements. Rollback journal (DELETE) with synchronous=FULL: a commit is on disk
// when write() returns, a crash mid-write rolls back at the next open, and at rest the store
// is the one file (so a damaged one can be moved aside whole).
class PrefsDatabase {
  public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // A key with nullopt is deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    enum class Status {
        OK,
        DAMAGED,      // not a database, corrupt, unreadable or not our schema
        UNAVAILABLE,  // busy, out of memory, folder missing: nothing wrong with the file
    };

    PrefsDatabase();
    ~PrefsDatabase();
    // Off: writes are not forced to the disk (a store that is thrown away after the run).
    // Takes effect at the next open.
    void setDurable(bool durable) { durable_ = durable; }
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens the file (a new or empty file becomes an empty store) and reads every value.
    Status open(const std::filesystem::path& file, Values& values);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Applies the changes in one transaction, all or nothing.
    bool write(bool clearFirst, const Changes& changes);

    // Why the last open or write failed.
    const std::string& problem() const { return problem_; }

  private:
    bool durable_ = true;
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    Status checkAndLoad(const std::filesystem::path& file, Values& values);
    Status ensureSchema();
    Status loadValues(Values& values);
    Status prepareWrites();
    bool applyChanges(bool clearFirst, const Changes& changes);
    bool exec(const char* sql);
    Statement prepare(const char* sql);
    std::optional<std::string> singleText(const char* sql);
    bool stepDone(sqlite3_stmt* statement);
    Status failure(int code, const std::filesystem::path& file);

    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    std::string problem_;
    int lastCode_ = 0;
};

}  // namespace engine
