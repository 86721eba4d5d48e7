/*
 * Checks how client settings are read from JSON text and from a file. Both ways give an optional
 * that is empty when the input cannot be used, so a caller tests the result before reading it. The
 * three text fields are required, while the limits fall back to defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/device/Log.h"
#include "services/ParseSettings.h"

using services::ParseSettings;

namespace {

// Silences the log for one scope. The destructor turns it back on even when a failed ASSERT leaves
// the test early.
struct QuietLog {
    QuietLog() { engine::Log::setQuiet(true); }
    ~QuietLog() { engine::Log::setQuiet(false); }
};

TEST(ParseSettingsTest, ReadsTheServersClientFile) {
    auto s = ParseSettings::fromText(
        R"({"serverURL": "http://127.0.0.1:4000/parse/", "applicationId": "app",
            "clientKey": "key"})");
    ASSERT_TRUE(s);
    // The trailing slash is removed, so a path that starts with a slash can be appended without
    // doubling it.
    EXPECT_EQ(s->serverUrl, "http://127.0.0.1:4000/parse");
    EXPECT_EQ(s->applicationId, "app");
    EXPECT_EQ(s->clientKey, "key");
    EXPECT_EQ(s->connectTimeoutMs, 5000);
    EXPECT_EQ(s->maxInFlight, 8u);
}

// A bad limit does not reject the whole text: "fast" and -3 leave 15000 and 8 in place, while 100
// and 4096 are taken over.
TEST(ParseSettingsTest, OptionalLimitsOverrideOnlyWhenPositiveIntegers) {
    auto s = ParseSettings::fromText(
        R"({"serverURL": "https://h/parse", "applicationId": "a", "clientKey": "k",
            "connectTimeoutMs": 100, "totalTimeoutMs": "fast", "maxInFlight": -3,
            "maxBodyBytes": 4096})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->connectTimeoutMs, 100);
    EXPECT_EQ(s->totalTimeoutMs, 15000);
    EXPECT_EQ(s->maxInFlight, 8u);
    EXPECT_EQ(s->maxBodyBytes, 4096u);
}

TEST(ParseSettingsTest, UnusableTextsGiveNoSettings) {
    QuietLog quiet;
    // An empty required field counts as missing, and a number is not accepted as a server address.
    const char* cases[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"serverURL": "https://h/parse", "applicationId": "a"})",
        R"({"serverURL": "https://h/parse", "applicationId": "", "clientKey": "k"})",
        R"({"serverURL": 7, "applicationId": "a", "clientKey": "k"})",
    };
    for (const char* text : cases) EXPECT_FALSE(ParseSettings::fromText(text)) << text;
}

TEST(ParseSettingsTest, MissingFileGivesNoSettings) {
    QuietLog quiet;
    EXPECT_FALSE(ParseSettings::fromFile("/nonexistent/brellith/client.json"));
}

TEST(ParseSettingsTest, ReadsAFile) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    auto dir = std::filesystem::temp_directory_path() /
               ("brellith_parse_settings_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "client.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream(file) << R"({"serverURL": "http://localhost:1/parse", "applicationId": "a",
                               "clientKey": "k"})";
    auto s = ParseSettings::fromFile(file);
    // Cleans up before the assertions, since a failed ASSERT would return and leave the directory
    // behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->serverUrl, "http://localhost:1/parse");
}

}  // namespace
