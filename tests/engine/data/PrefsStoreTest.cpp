/*
 * Checks a key-value store that keeps ints and strings in an SQLite file. Sets and deletes stay
 * pending in memory, where reads already see them, until save commits them together; what was not
 * saved is gone when the store is destroyed or the process dies. The tests therefore write through
 * one store, let it go, and look again through a second one on the same path. The later tests put
 * broken files, folders or links in the store's place and expect them to be moved aside under a
 * time-stamped name, with one log line and a working store.
 */
#include "engine/data/PrefsStore.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/device/FixedClock.h"
#include "engine/device/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Opening for both input and output keeps the existing bytes, so a patch at an offset leaves the
// rest of the file alone. That mode fails on a missing file, and the second open then creates it.
void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out << bytes;
}

// The ASSERT returns from this helper only, so the calling test goes on after a failed open.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// SQLite's file change counter (header bytes 24..27): one more for every committed write
// transaction in rollback-journal mode.
unsigned changeCounter(const fs::path& file) {
    std::string header = readBytes(file).substr(24, 4);
    unsigned value = 0;
    // The counter is big-endian: bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258. The loop variable is
    // unsigned char because a signed byte of 0x80 or more would spread its sign over the upper
    // bits.
    for (unsigned char byte : header) value = value << 8 | byte;
    return value;
}

TEST(Prefs, MissingKeysGiveTheDefault) {
    testing_support::TempFolder folder;
    PrefsStore prefs(folder / "prefs.db");
    EXPECT_TRUE(prefs.isPersistent());
    EXPECT_EQ(prefs.getInt("KEY_MONEY", 5), 5);
    EXPECT_EQ(prefs.getInt("KEY_MONEY"), 0);
    EXPECT_EQ(prefs.getString("KEY_NAME", "girl"), "girl");
    EXPECT_FALSE(prefs.hasKey("KEY_MONEY"));
    // Asking for absent keys must not create them, so nothing is pending after the reads.
    EXPECT_FALSE(prefs.hasUnsavedChanges());
}

TEST(Prefs, ReadsSeeUnsavedWritesAndAReopenSeesSavedOnes) {
    testing_support::TempFolder folder;
    {
        // The inner scope ends this store before the file is opened again, so the second store can
        // only know what reached the disk.
        PrefsStore prefs(folder / "prefs.db");
        prefs.setInt("KEY_MONEY", 500);
        prefs.setString("KEY_SAVE_ID", "Chapter01_3");
        // Set and deleted before any save: the delete must win over the pending set, both in
        // memory now and in the file later.
        prefs.setInt("KEY_GONE", 1);
        prefs.deleteKey("KEY_GONE");
        EXPECT_EQ(prefs.getInt("KEY_MONEY", 0), 500);
        EXPECT_FALSE(prefs.hasKey("KEY_GONE"));
        EXPECT_TRUE(prefs.hasUnsavedChanges());
        EXPECT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.hasUnsavedChanges());
    }
    PrefsStore reopened(folder / "prefs.db");
    EXPECT_EQ(reopened.getInt("KEY_MONEY", 0), 500);
    EXPECT_EQ(reopened.getString("KEY_SAVE_ID"), "Chapter01_3");
    EXPECT_FALSE(reopened.hasKey("KEY_GONE"));
}

TEST(Prefs, AKeyReadAsTheOtherKindGivesTheDefault) {
    testing_support::TempFolder folder;
    PrefsStore prefs(folder / "prefs.db");
    prefs.setInt("number", 7);
    prefs.setString("text", "7");
    ASSERT_TRUE(prefs.save());
    PrefsStore reopened(folder / "prefs.db");
    // The first store answers from the values it was given, the second from the file, and both
    // must treat the kinds alike.
    for (PrefsStore* store : {&prefs, &reopened}) {
        EXPECT_EQ(store->getString("number", "none"), "none");
        EXPECT_EQ(store->getInt("text", -1), -1);
        EXPECT_TRUE(store->hasKey("number"));
    }
    reopened.setString("number", "seven");  // a set of the other kind replaces the value
    // The int under this key is gone, not kept beside the string, so reading it as an int gives
    // the default again.
    EXPECT_EQ(reopened.getInt("number", -1), -1);
    EXPECT_EQ(reopened.getString("number"), "seven");
}

TEST(Prefs, KeysAndValuesAreStoredAsData) {
    testing_support::TempFolder folder;
    // Keys and values that would break if they were pasted into SQL or cut at a NUL. The length 3
    // is given for a\0b because building the string from the literal alone would stop after the a.
    const std::pair<std::string, std::string> entries[] = {
        {"it's", "x'); DROP TABLE prefs; --"}, {"", "empty key"}, {"日本語", "雨の日"},
        {"nul", std::string("a\0b", 3)},       {"KEY_EMPTY", ""},
    };
    {
        PrefsStore prefs(folder / "prefs.db");
        for (const auto& [key, value] : entries) prefs.setString(key, value);
        prefs.setInt("min", INT32_MIN);
        prefs.setInt("max", INT32_MAX);
        ASSERT_TRUE(prefs.save());
    }
    PrefsStore reopened(folder / "prefs.db");
    for (const auto& [key, value] : entries) EXPECT_EQ(reopened.getString(key, "?"), value) << key;
    EXPECT_EQ(reopened.getInt("min"), INT32_MIN);
    EXPECT_EQ(reopened.getInt("max"), INT32_MAX);
}

TEST(Prefs, DeletesAreSavedLikeWrites) {
    testing_support::TempFolder folder;
    {
        PrefsStore prefs(folder / "prefs.db");
        prefs.setInt("a", 1);
        prefs.setInt("b", 2);
        prefs.setInt("c", 3);
        ASSERT_TRUE(prefs.save());
    }
    {
        PrefsStore prefs(folder / "prefs.db");
        // Only the delete is pending in this store, so a save that looked at sets alone would
        // leave the key in the file.
        prefs.deleteKey("a");
        ASSERT_TRUE(prefs.save());
    }
    {
        PrefsStore prefs(folder / "prefs.db");
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_EQ(prefs.getInt("b"), 2);
        // Must hide saved keys at once, although the file still has them until save.
        prefs.deleteAll();
        EXPECT_FALSE(prefs.hasKey("b"));
        prefs.setInt("d", 4);  // set after deleteAll survives it
        ASSERT_TRUE(prefs.save());
    }
    PrefsStore prefs(folder / "prefs.db");
    EXPECT_FALSE(prefs.hasKey("b"));
    // c was never deleted by name, so its absence shows that deleteAll reached the rows in the
    // file.
    EXPECT_FALSE(prefs.hasKey("c"));
    EXPECT_EQ(prefs.getInt("d"), 4);
}

TEST(Prefs, DestroyingWithoutSaveLosesOnlyTheUnsavedWrites) {
    testing_support::TempFolder folder;
    {
        PrefsStore prefs(folder / "prefs.db");
        prefs.setInt("saved", 1);
        ASSERT_TRUE(prefs.save());
        prefs.setInt("saved", 2);
        prefs.setInt("unsaved", 3);
        // A pending wipe is dropped like any other unsaved change, so the value 1 from the save is
        // what the next store finds.
        prefs.deleteAll();
    }
    PrefsStore prefs(folder / "prefs.db");
    EXPECT_EQ(prefs.getInt("saved"), 1);
    EXPECT_FALSE(prefs.hasKey("unsaved"));
}

// A forked child saves some values, changes them without saving, and then dies without running
// destructors. The parent waits for it and opens the same file, where the state of the save must
// stand whole: 100 and not 999, the deleted key still there, the late key absent.
TEST(Prefs, ACrashedProcessLosesOnlyItsUnsavedWrites) {
    const std::pair<const char*, std::function<void()>> crashes[] = {
        {"_exit", [] { _exit(0); }},
        {"SIGKILL", [] { raise(SIGKILL); }},
    };
    for (const auto& [name, crash] : crashes) {
        // Made before the fork so that the parent owns the cleanup; the child leaves without
        // unwinding and never removes the folder.
        testing_support::TempFolder folder;
        fs::path file = folder / "prefs.db";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PrefsStore prefs(file);
            prefs.setInt("KEY_MONEY", 100);
            prefs.setString("KEY_SAVE_ID", "first");
            // Inside the child a gtest failure would not reach the parent, so trouble is reported
            // through the exit code: 3 for a failed save, 4 for a crash that returned.
            if (!prefs.save()) _exit(3);
            prefs.setInt("KEY_MONEY", 999);
            prefs.setInt("KEY_LATER", 1);
            prefs.deleteKey("KEY_SAVE_ID");
            crash();
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Death by signal is not a normal exit and passes, as does _exit(0); codes 3 and 4 fail.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << name;

        PrefsStore prefs(file);
        EXPECT_EQ(prefs.getInt("KEY_MONEY"), 100) << name;
        EXPECT_EQ(prefs.getString("KEY_SAVE_ID"), "first") << name;
        EXPECT_FALSE(prefs.hasKey("KEY_LATER")) << name;
    }
}

TEST(Prefs, EachSaveIsOneTransaction) {
    testing_support::TempFolder folder;
    fs::path file = folder / "prefs.db";
    PrefsStore prefs(file);
    // Taken after the constructor, so whatever creating the store writes is not counted. The file
    // must already hold its header, since changeCounter cuts bytes 24 to 27 out of it.
    unsigned before = changeCounter(file);

    for (int i = 0; i < 200; ++i) prefs.setInt("KEY_" + std::to_string(i), i);
    prefs.deleteKey("KEY_3");
    ASSERT_TRUE(prefs.save());
    // 200 sets and one delete together raise the counter by one; a commit per key would raise it
    // by about 200.
    EXPECT_EQ(changeCounter(file), before + 1);

    EXPECT_TRUE(prefs.save());  // nothing pending: nothing written
    EXPECT_EQ(changeCounter(file), before + 1);

    prefs.deleteAll();
    prefs.setString("KEY_NAME", "x");
    ASSERT_TRUE(prefs.save());
    // The wipe and the set that follows share one transaction, so no reader of the file can meet
    // the state between them.
    EXPECT_EQ(changeCounter(file), before + 2);
}

// Ways a store file can be unusable, each made from a good store (or none) in the folder.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Fills a store and closes it on return, so that the damage done afterwards does not go through an
// open connection.
void makeGoodStore(const fs::path& file, int values) {
    PrefsStore prefs(file);
    for (int i = 0; i < values; ++i)
        prefs.setString("KEY_" + std::to_string(i), std::string(300, 'v'));
    ASSERT_TRUE(prefs.save());
}

const Damage DAMAGES[] = {
    {"garbage bytes",
     [](const fs::path& file) {
         std::string garbage;
         // A repeatable pattern beginning 0, 37, 74, which cannot be taken for the text that opens
         // an SQLite file.
         for (int i = 0; i < 3000; ++i) garbage += static_cast<char>(i * 37 % 251);
         writeBytes(file, garbage);
     }},
    {"corrupt page",
     [](const fs::path& file) {
         makeGoodStore(file, 60);
         // 60 values of 300 bytes are 18000 bytes, more than the 12288 of three pages, so the
         // overwrite below stays inside the file and does not extend it.
         ASSERT_GT(fs::file_size(file), 3 * 4096u);
         // Starts at 4096 to spare the first page: the header still looks right, and the damage
         // shows only when further pages are read.
         writeBytes(file, std::string(2 * 4096, '\xAB'), 4096);  // pages 2 and 3
     }},
    {"another schema",
     [](const fs::path& file) { runSql(file, "CREATE TABLE scores (name TEXT, score INT)"); }},
    {"newer schema version",
     [](const fs::path& file) {
         makeGoodStore(file, 1);
         // The file is sound as a database and holds valid rows; the version number alone makes it
         // unusable here.
         runSql(file, "PRAGMA user_version = 7");
     }},
    {"unreadable", [](const fs::path& file) { fs::create_directory(file); }},
};

TEST(Prefs, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        testing_support::TempFolder folder;
        testing_support::LogCapture log;
        fs::path file = folder / "prefs.db";
        damage.make(file);
        bool wasFile = fs::is_regular_file(file);
        // Taken before the store opens, because afterwards this path holds a new file. A folder
        // has no bytes to compare.
        std::string damagedBytes = wasFile ? readBytes(file) : "";
        engine::FixedClock clock({2024, 1, 2, 3, 4, 5});
        // Making the damage uses a store of its own in some cases; from here on only the lines of
        // the store under test count.
        log.clear();
        {
            PrefsStore prefs(file, clock);
            EXPECT_TRUE(prefs.isPersistent());
            EXPECT_FALSE(prefs.hasKey("KEY_0"));
            EXPECT_EQ(prefs.getInt("KEY_MONEY", 42), 42);
            prefs.setInt("KEY_MONEY", 1);
            EXPECT_TRUE(prefs.save());
        }
        // The suffix is the fixed clock's time, 2024-01-02 03:04:05, written without separators.
        fs::path aside = folder / "prefs.db.damaged-20240102030405";
        EXPECT_TRUE(fs::exists(aside));
        if (wasFile) {
            // EXPECT_TRUE on the comparison keeps thousands of binary bytes out of the failure
            // message, which EXPECT_EQ would print.
            EXPECT_TRUE(readBytes(aside) == damagedBytes);
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("is damaged"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(aside.string()), std::string::npos) << log.lines()[0];

        PrefsStore reopened(file, clock);
        EXPECT_EQ(reopened.getInt("KEY_MONEY"), 1);
        // Still one line: the replacement is a good store, so opening it again reports nothing.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(Prefs, DamageTwiceInOneSecondKeepsBothCopies) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    fs::path file = folder / "prefs.db";
    engine::FixedClock clock({2024, 5, 6, 7, 8, 9});
    for (const char* bytes : {"first garbage, long enough to be no database at all.......",
                              "second garbage, long enough to be no database at all......"}) {
        // Clears away the fresh store that the previous pass left, so that the new garbage is the
        // whole file; on the first pass there is nothing to remove, which is no error.
        fs::remove(file);
        writeBytes(file, std::string(bytes) + std::string(200, '#'));
        PrefsStore prefs(file, clock);
    }
    EXPECT_EQ(readBytes(folder / "prefs.db.damaged-20240506070809").substr(0, 5), "first");
    // The clock does not move, so both copies want the same name. The second gets -2 and the first
    // is not overwritten.
    EXPECT_EQ(readBytes(folder / "prefs.db.damaged-20240506070809-2").substr(0, 6), "second");
}

TEST(Prefs, AnEmptyFileIsANewStore) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    writeBytes(folder / "prefs.db", "");
    PrefsStore prefs(folder / "prefs.db");
    prefs.setInt("a", 1);
    EXPECT_TRUE(prefs.save());
    // One line that speaks of an empty file, not of damage.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("was an empty file, starting empty"), std::string::npos);
}

// What SQLite cannot get past but holds none of our data is moved aside, never deleted, and
// the store works on this run and the next.
TEST(Prefs, FoldersAndDanglingLinksInTheStoresPlaceAreMovedAside) {
    struct Case {
        const char* name;
        const char* blocked;  // the path, relative to the folder, that is in the way
        std::function<void(const fs::path&)> make;
    };
    // SQLite uses the names with -journal and -wal beside the database, so something in their
    // place hinders it just like something in the place of the store. The folder has another
    // folder inside, which a plain remove would refuse to delete.
    const Case cases[] = {
        {"journal is a folder", "prefs.db-journal",
         [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"wal is a dangling link", "prefs.db-wal",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone" / "x", p); }},
        {"store is a dangling link", "prefs.db",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone" / "x", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        testing_support::LogCapture log;
        c.make(folder / c.blocked);
        engine::FixedClock clock({2024, 1, 2, 3, 4, 5});
        {
            PrefsStore prefs(folder / "prefs.db", clock);
            EXPECT_TRUE(prefs.isPersistent());
            prefs.setInt("KEY_MONEY", 9);
            EXPECT_TRUE(prefs.save());
        }
        fs::path aside = folder / (std::string(c.blocked) + ".damaged-20240102030405");
        // symlink_status looks at the link itself. Following it would report a moved dangling link
        // as absent, because its target does not exist.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(aside.string()), std::string::npos) << log.lines()[0];
        PrefsStore reopened(folder / "prefs.db", clock);
        EXPECT_EQ(reopened.getInt("KEY_MONEY"), 9);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(Prefs, WithoutAUsableFileValuesLastForTheRun) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    // A regular file stands where the parent folder would have to be, so the store can neither
    // create the folder nor open a database below it.
    writeBytes(folder / "blocker", "a file where the folder should be");
    PrefsStore prefs(folder / "blocker" / "prefs.db");
    EXPECT_FALSE(prefs.isPersistent());
    prefs.setInt("KEY_MONEY", 3);
    EXPECT_EQ(prefs.getInt("KEY_MONEY"), 3);
    EXPECT_FALSE(prefs.save());
    // A failed save keeps the changes pending; they are not dropped or marked as saved.
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    EXPECT_EQ(log.count("prefs: cannot open"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
