/*
 * Follows one run from startGamePlayResult through the cnt methods to saveClearResult, which
 * merges it with the stored best and writes it back as text. The optional gamePlayResult is the
 * shared state: while it is empty, counting and merging do nothing. Trophies are judged from the
 * stored text and not from the run in progress, so a clear has to be saved before checkTrophy can
 * see it.
 */
#include "data/TrophyUtils.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "data/GameManager.h"
#include "data/PrefUtils.h"
#include "engine/device/Log.h"

namespace {

// Empty parts are kept, so "1__2" gives three parts and an empty text gives one.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be a number: "12x" stops before the end and fails, as does a value too large
// for int.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

void TrophyUtils::clearGamePlayResult() {
    gamePlayResult.reset();
}

void TrophyUtils::startGamePlayResult(const std::string& chapterId, int mode) {
    GamePlayResult result;
    result.chapterId = chapterId;
    result.mode = mode;
    // Umbrella A is asked first and wins if both are marked as equipped; 0 means neither.
    result.umb = prefUtils_.loadUmb_A_Equip() ? 1 : prefUtils_.loadUmb_B_Equip() ? 2 : 0;
    gamePlayResult = result;
}

void TrophyUtils::count(int GamePlayResult::*counter) {
    if (!gamePlayResult) return;  // a battle entered without chapter select
    int& value = (*gamePlayResult).*counter;
    // Counting stops at 99, which is also what updateHiscore takes for a missing record.
    value = Clamp(value + 1, 0, CNT_MAX);
}

void TrophyUtils::cntGirlDown() {
    count(&GamePlayResult::girlDown);
}

void TrophyUtils::cntContinue() {
    count(&GamePlayResult::continueNum);
}

void TrophyUtils::cntLightCross() {
    count(&GamePlayResult::lightCrossNum);
}

void TrophyUtils::cntLight3way() {
    count(&GamePlayResult::light3wayNum);
}

void TrophyUtils::cntLightAcc() {
    count(&GamePlayResult::lightAccNum);
}

void TrophyUtils::cntLightFlare() {
    count(&GamePlayResult::lightFlareNum);
}

int TrophyUtils::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Lowers each of the run's counters to the stored one where that is smaller: a run with 3 against
// a stored 1 keeps 1. Counters are compared one by one, so the outcome can combine several runs.
// It overwrites the run's own counts.
void TrophyUtils::updateHiscore() {
    if (!gamePlayResult) return;
    GamePlayResult best;
    if (auto stored = loadGamePlay(
            prefUtils_.loadChapterResult(gamePlayResult->chapterId, gamePlayResult->mode))) {
        best = *stored;
    } else {
        // With no readable record each counter starts at the cap, so the run's counts pass through
        // unchanged.
        best.forEachCounter([](int& c) { c = CNT_MAX; });
    }
    std::vector<int> stored;
    best.forEachCounter([&](int& c) { stored.push_back(c); });
    std::size_t i = 0;
    // Pairing by index relies on forEachCounter visiting the counters in the same order both
    // times; the saved text relies on that order too.
    gamePlayResult->forEachCounter([&](int& c) { c = std::min(c, stored[i++]); });
}

std::string TrophyUtils::toSaveString(const GamePlayResult& result) {
    // The visitor takes writable references, so a const result has to be copied first.
    GamePlayResult copy = result;
    std::string text;
    copy.forEachCounter([&](int& c) {
        if (!text.empty()) text.push_back(SEP_TOKEN);
        text += std::to_string(c);
    });
    return text;
}

std::string TrophyUtils::createSaveString() const {
    return gamePlayResult ? toSaveString(*gamePlayResult) : std::string();
}

// Only the run's own record may replace the stored best: a clear without one (or with one of
// another chapter or mode) would store an empty or foreign text over it.
void TrophyUtils::saveClearResult(bool modeHard) {
    const std::string& chapterId = gameManager_.currentChapterInfo.chapterId;
    const int mode = modeHard ? MODE_HARD : MODE_NORMAL;
    if (!gamePlayResult || gamePlayResult->chapterId != chapterId || gamePlayResult->mode != mode) {
        engine::Log::line("no run record for " + chapterId + ": its stored result is kept");
        return;
    }
    updateHiscore();
    // Reaches the device only with the next PrefUtils::save().
    prefUtils_.saveChapterResult(chapterId, mode, createSaveString());
}

std::optional<GamePlayResult> TrophyUtils::loadGamePlay(const std::string& result) {
    // An empty text means nothing was stored and is not logged as unreadable.
    if (result.empty()) return std::nullopt;
    std::vector<std::string> fields = split(result, SEP_TOKEN);
    GamePlayResult parsed;
    std::size_t i = 0;
    bool ok = fields.size() >= 7;
    parsed.forEachCounter([&](int& c) {
        // After the first failure no further field is read, so a text with too few fields is never
        // indexed. Fields beyond the counters are ignored.
        if (ok) ok = parseInt(fields[i++], c);
    });
    if (!ok) {
        engine::Log::line("unreadable play result " + result);
        return std::nullopt;
    }
    return parsed;
}

bool TrophyUtils::checkCondition(int result, int conditionNum) {
    return conditionNum == -1 || result <= conditionNum;
}

// A chapter without a readable stored result earns nothing; otherwise every limit must hold. In
// the tutorial a stored 1 knock-down becomes 0 and meets a limit of 0.
bool TrophyUtils::checkTrophy(const TrophyInfo& trophyInfo, const std::string& chapterId) {
    auto stored = loadGamePlay(prefUtils_.loadChapterResult(chapterId, trophyInfo.mode));
    if (!stored) return false;
    // The tutorial's first knock-down does not count against a trophy.
    if (chapterId == GameManager::CHAPTER_TUTORIAL) stored->girlDown -= 1;
    const GamePlayResult& r = *stored;
    return checkCondition(r.girlDown, trophyInfo.girlDownMax) &&
           checkCondition(r.continueNum, trophyInfo.continueNumMax) &&
           checkCondition(r.umb, trophyInfo.umbMax) &&
           checkCondition(r.lightCrossNum, trophyInfo.lightCrossNumMax) &&
           checkCondition(r.light3wayNum, trophyInfo.light3wayNumMax) &&
           checkCondition(r.lightAccNum, trophyInfo.lightAccNumMax) &&
           checkCondition(r.lightFlareNum, trophyInfo.lightFlareNumMax);
}
