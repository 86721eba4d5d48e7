#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/PrefsDatabase.h"
#include "engine/input/Input.h"

// A run recorded in the window (`brellith --record FILE`) as `brellith sim --replay FILE`
// plays it back: the build that recorded it, how it started, the save store as it was, and
// the input of every frame in which something changed.
struct ReplayFile {
    static constexpr int FORMAT = 1;

    // How the run started, as the game's options chose it.
    struct Start {
        std::string chapter;  // a battle of this chapter; empty: the scene below or the start
        bool hasChapterText = false;
        std::string chapterText;  // --chapter-file's text, standing for the chapter
        std::string scene;        // --scene, when not a battle
        bool hard = false;
        std::string lang;            // --lang
        std::string deviceLanguage;  // what the device said, for a newcomer's first language
    };
    // A frame's input. Frames without one go on holding as before, with no events.
    struct Entry {
        uint64_t frame = 0;
        engine::InputFrame input;
    };

    std::string version;  // the build's (engine::AppInfo::version)
    uint32_t seed = 0;
    Start start;
    int64_t clock = 0;  // the wall clock at the start, LocalTime::toSeconds
    engine::PrefsDatabase::Values prefs;
    uint64_t frames = 0;  // how many frames the run lasted
    std::vector<Entry> input;
    // The app went to the background (or came back) before this frame ran.
    struct Lifecycle {
        uint64_t frame = 0;
        bool resumed = false;
    };
    std::vector<Lifecycle> background;

    std::string toJson() const;
    // Null with one plain line on what is wrong (not JSON, another build, a field missing...).
    static std::optional<ReplayFile> parse(const std::string& text, std::string& error);
    static std::optional<ReplayFile> read(const std::filesystem::path& file, std::string& error);
    bool write(const std::filesystem::path& file) const;
};
