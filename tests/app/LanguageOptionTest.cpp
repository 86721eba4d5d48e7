/*
 * Checks --lang first as parsed from an argument list, then as carried out by a runtime that
 * starts a battle. The second test writes to a data folder of its own and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/device/Log.h"

namespace {

using LANGUAGE = LangUtils::LANGUAGE;

// The pointers lead into args, which is taken by value and so outlives the parsing.
CommandLine parse(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return CommandLine::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(LanguageOption, TakesTheFiveFileNamesInAnyCaseAndRefusesOthers) {
    EXPECT_EQ(parse({"brellith", "--lang", "JAPANESE"}).game.lang, "japanese");
    // After "sim" the value lands in the sim options, not the game's, and is lowercased.
    EXPECT_EQ(parse({"brellith", "sim", "--lang", "zh_TW"}).sim.lang, "zh_tw");
    CommandLine bad = parse({"brellith", "sim", "--lang", "french"});
    EXPECT_EQ(bad.mode, CommandLine::Mode::Exit);
    EXPECT_EQ(bad.exitCode, 2);
}

// Chosen before the battle as the settings screen would: stored and loaded, even in the
// tutorial, where a newcomer's start otherwise follows the device's language.
TEST(LanguageOption, IsStoredAndLoadedBeforeTheBattle) {
    // Quiet is switched off again at the end so that later tests still log.
    engine::Log::setQuiet(true);
    auto dir = std::filesystem::temp_directory_path() /
               ("brellith-lang-" + std::to_string(std::random_device{}()));
    {
        auto cfg = GameRuntime::replayable(BRELLITH_SOURCE_RESOURCES, dir, 1);
        cfg.language = "korea";
        GameRuntime rt(std::move(cfg));
        rt.startBattle("Chapter01", false);
        EXPECT_EQ(rt.gameState().prefUtils().loadLang(), LANGUAGE::KOREA);
        EXPECT_EQ(rt.gameState().langUtils().getCurrentLang(), LANGUAGE::KOREA);
    }
    // The runtime ended with the block above, before its folder goes.
    std::filesystem::remove_all(dir);
    engine::Log::setQuiet(false);
}

}  // namespace
