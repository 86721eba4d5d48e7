/*
 * Checks lookup, caching and logging of resources that are named by a path relative to one folder,
 * usually without an extension. text and json share the way to a file and remember what they
 * found, including failures, so a problem is logged once however often it is asked for. cached
 * keeps objects made by a caller's loader under a kind and a path. A LogCapture is set up before
 * the lookups whose messages count.
 */
#include "engine/data/ResourceStore.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/TempFolder.h"
#include "engine/device/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::ResourceStore;

// The root comes from the build as a macro, so the tests do not depend on the working directory.
const fs::path FIXTURES = fs::path(BRELLITH_TEST_FIXTURES) / "engine" / "resources";

void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

TEST(Resource, ResolvesPathsWithoutExtension) {
    ResourceStore store(FIXTURES);
    // A path may come without extension, with it, or name a file that has none; each must lead to
    // exactly one file.
    const std::pair<const char*, const char*> cases[] = {
        {"Chapter/Chapter01", "Chapter/Chapter01.json"},
        {"Lang/Common/en", "Lang/Common/en.txt"},
        {"Plain/README", "Plain/README"},
        {"Chapter/Chapter01.json", "Chapter/Chapter01.json"},
        {"Both/x", "Both/x.json"},  // .json is tried first
    };
    for (const auto& [path, file] : cases) {
        auto found = store.resolve(path, ResourceStore::TEXT_EXTENSIONS);
        ASSERT_TRUE(found) << path;
        EXPECT_EQ(*found, FIXTURES / file);
    }
    EXPECT_EQ(*store.text("Lang/Common/en"), "TITLE=Rain Walk\nSTART=Start\n");
}

TEST(Resource, FoldersAreNotResources) {
    testing_support::TempFolder root;
    // A folder whose name ends in .json matches the first extension tried. It has to be passed
    // over for the .txt file, not returned and not taken as the end of the search.
    fs::create_directories(root / "Scenes" / "Main.json");
    writeFile(root / "Scenes" / "Main.txt", "txt");
    ResourceStore store(root.path());
    EXPECT_EQ(store.find("Scenes/Main", ResourceStore::TEXT_EXTENSIONS),
              root / "Scenes" / "Main.txt");
    EXPECT_FALSE(store.find("Scenes", ResourceStore::TEXT_EXTENSIONS));
}

TEST(Resource, TextIsCachedUntilCleared) {
    testing_support::TempFolder root;
    writeFile(root / "Lang" / "en.txt", "\xEF\xBB\xBFold");
    ResourceStore store(root.path());
    auto first = store.text("Lang/en");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "old");  // a byte-order mark is not part of the text

    writeFile(root / "Lang" / "en.txt", "new");
    // The file now says "new", but the store does not look at the disk again until clear.
    EXPECT_EQ(store.text("Lang/en"), first);
    store.clear();
    EXPECT_EQ(*store.text("Lang/en"), "new");
    EXPECT_EQ(*first, "old");  // holders keep what they had
}

TEST(Resource, JsonIsParsedOnce) {
    ResourceStore store(FIXTURES);
    const nlohmann::json* chapter = store.json("Chapter/Chapter01");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->at("eventInfoList").size(), 2u);
    // The same pointer, not just an equal value: the second call returns the document parsed by
    // the first.
    EXPECT_EQ(store.json("Chapter/Chapter01"), chapter);
}

TEST(Resource, MalformedJsonIsANullLoggedOnce) {
    testing_support::LogCapture log;
    ResourceStore store(FIXTURES);
    // The failed parse is remembered like a good one, so three calls leave one line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.json("Broken/bad"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("resources: Broken/bad: parse error", 0), 0u) << log.lines()[0];
    EXPECT_TRUE(store.text("Broken/bad"));  // the text itself is fine
}

TEST(Resource, AMissingResourceIsANullLoggedOncePerPath) {
    testing_support::LogCapture log;
    ResourceStore store(FIXTURES);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(store.text("Chapter/Chapter99"));
        EXPECT_EQ(store.json("Chapter/Chapter99"), nullptr);
        // Nine lookups of Chapter99 through three different calls still give one line. It names
        // the extensions of the first call, and the later search for .png adds none.
        const char* const pictures[] = {".png"};
        EXPECT_FALSE(store.resolve("Chapter/Chapter99", pictures));
    }
    EXPECT_FALSE(store.text("Chapter/Chapter98"));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "resources: missing Chapter/Chapter99 (.json, .txt, no extension)",
                  "resources: missing Chapter/Chapter98 (.json, .txt, no extension)"}));
    EXPECT_FALSE(store.find("Chapter/Chapter97", ResourceStore::TEXT_EXTENSIONS));
    EXPECT_EQ(log.lines().size(), 2u);  // find() is quiet
}

// A path must be a plain relative one with forward slashes. The files behind several of these
// spellings do exist, so a mere failure to find them would not explain the result; the log has to
// say refused.
TEST(Resource, PathsLeavingTheFolderAreRefused) {
    testing_support::TempFolder top;
    writeFile(top / "secret.json", "{}");
    writeFile(top / "res" / "Chapter" / "Chapter01.json", "{}");
    ResourceStore store(top / "res");
    const std::string absolute = (top / "secret").string();
    // The middle ones would lead to Chapter01 inside the folder and are refused all the same,
    // which leaves one spelling per resource as the cache key.
    const char* paths[] = {"../secret", "Chapter/../../secret", absolute.c_str(),
                           "",          "./Chapter/Chapter01",  "Chapter//Chapter01",
                           "Chapter/",  "Chapter\\Chapter01",   "C:/secret"};
    for (const char* path : paths) {
        // A new capture for each path, so the count of 1 covers text and json together: the second
        // refusal of the same path is silent.
        testing_support::LogCapture log;
        EXPECT_FALSE(store.text(path)) << path;
        EXPECT_EQ(store.json(path), nullptr) << path;
        EXPECT_EQ(log.count("resources: refused"), 1) << path;
        EXPECT_EQ(log.lines().size(), 1u) << path;
    }
    EXPECT_TRUE(store.text("Chapter/Chapter01"));
}

TEST(Resource, CachedLoadsOncePerKindAndPath) {
    testing_support::LogCapture log;
    ResourceStore store(FIXTURES);
    int loads = 0;
    // Returns the number of the load, so a value tells which call made it and loads counts how
    // often the store really asked.
    auto loader = [&] {
        ++loads;
        return std::make_shared<int>(loads);
    };
    auto a = store.cached<int>("picture", "Textures/a", loader);
    EXPECT_EQ(store.cached<int>("picture", "Textures/a", loader), a);
    auto sound = store.cached<int>("sound", "Textures/a", loader);
    // The path is the same but the kind differs, so the two are separate entries with a load each.
    EXPECT_NE(sound, a);
    EXPECT_EQ(loads, 2);

    // a null is remembered too: the loader is not asked again
    auto none = [&] {
        ++loads;
        return std::shared_ptr<int>();
    };
    EXPECT_FALSE(store.cached<int>("picture", "Textures/none", none));
    EXPECT_FALSE(store.cached<int>("picture", "Textures/none", none));
    // Two loads from before and one for the null; the second request for it did not run the
    // loader.
    EXPECT_EQ(loads, 3);

    // the same kind and path asked for as another type is a logged null, not a bad cast
    EXPECT_FALSE(
        store.cached<double>("picture", "Textures/a", [] { return std::make_shared<double>(); }));
    // The entry was stored as int, and asking for it as double is noticed by the store.
    EXPECT_EQ(log.count("another type"), 1);
}

}  // namespace
