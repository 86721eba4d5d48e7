/*
 * Carries the player's choices and progress between scenes, keeping session state in its fields
 * and lasting numbers in PrefUtils. load() must run before the light and chapter lists are used; a
 * screen then sets currentChapterInfo and calls goMainScene, which clears the per-run state and
 * changes scene. Clear checks, hard mode and the tutorial state all derive from stored ranks,
 * while rewards compare stored times with the platform clock.
 */
#include "data/GameManager.h"

#include <algorithm>
#include <limits>

#include "data/DebugDefine.h"
#include "data/GameDefine.h"
#include "data/LangUtils.h"
#include "data/LightTable.h"
#include "data/PrefUtils.h"
#include "data/TimeStamp.h"
#include "engine/data/JsonError.h"
#include "engine/data/ResourceStore.h"

namespace {

// A stored number may be anything a save held; the sum must not overflow on the way to its clamp.
int clampedSum(int stored, long long add, int lo, int hi) {
    return static_cast<int>(
        std::clamp(stored + add, static_cast<long long>(lo), static_cast<long long>(hi)));
}

// A counter at the largest int stays there instead of wrapping to a negative number.
int nextCount(int stored) {
    return clampedSum(stored, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace
#include "engine/device/Log.h"

GameManager::GameManager(PrefUtils& prefUtils, LangUtils& langUtils, GameSettings& gameSettings,
                         DebugDefine& debugDefine, Platform platform)
    : prefUtils_(prefUtils),
      langUtils_(langUtils),
      gameSettings_(gameSettings),
      debugDefine_(debugDefine),
      platform_(std::move(platform)) {
    // Points at this object's own member, which holds because the class cannot be copied. From
    // here on the clock is never null.
    if (!platform_.clock) platform_.clock = &systemClock_;
}

void GameManager::load() {
    LangUtils::LANGUAGE lang = prefUtils_.loadLang();
    // Until the tutorial chapter is cleared, the device's language overrides the stored one at
    // each load.
    if (isTutorial() && GameDefine::LANG_TERMINAL_INIT) lang = langUtils_.getTerminalLang();
    // Must come before the lights are created, since createLightInfo passes langUtils_ on.
    langUtils_.Init(lang);
    // Also brings a negative stored count back to 0.
    if (prefUtils_.loadContinueCnt() <= 0) defaultContinueCnt();
    // Until the first chapter is cleared, every start gives two continues.
    if (isTutorial()) firstContinueCnt();
    // Emptied first so a second load does not double the list. Shared pointers taken earlier keep
    // the old light objects.
    lightInfoList.clear();
    for (const std::string& id :
         {GameDefine::LIGHT_NORMAL, GameDefine::LIGHT_CROSS, GameDefine::LIGHT_3WAY,
          GameDefine::LIGHT_SIGNAL, GameDefine::LIGHT_FLARE}) {
        lightInfoList.push_back(std::make_shared<LightInfo>(createLightInfo(id)));
    }
    // Shares the LightNormal object with the list, so initLightInfoUsed also reaches the current
    // light.
    currentLightInfo = lightInfoList.front();
    loadChapterList();
}

bool GameManager::isTutorial() {
    return !isClearChapter(CHAPTER_TUTORIAL);
}

void GameManager::defaultContinueCnt() {
    prefUtils_.saveContinueCnt(GameDefine::CONTINUE_DEFAULT_CNT);
}

void GameManager::firstContinueCnt() {
    prefUtils_.saveContinueCnt(GameDefine::CONTINUE_FIRST_CNT);
}

LightInfo GameManager::createLightInfo(const std::string& id) const {
    return LightTable::create(id, langUtils_);
}

void GameManager::loadChapterList() {
    // Emptied before reading, so a missing or malformed list leaves no chapters rather than the
    // previous ones.
    chapterList = ChapterList{};
    auto text =
        platform_.resources ? platform_.resources->text(ChapterList::RESOURCE_PATH) : nullptr;
    if (!text) {
        engine::Log::line(std::string("no chapter list ") + ChapterList::RESOURCE_PATH);
        return;
    }
    try {
        chapterList = ChapterList::fromJson(*text);
    } catch (const engine::JsonError& error) {
        engine::Log::line(std::string(ChapterList::RESOURCE_PATH) + ": " + error.what());
    }
}

void GameManager::initLightInfoUsed() {
    for (auto& light : lightInfoList) light->used = false;
}

// Clears and ranks.

bool GameManager::isClearChapter(const std::string& chapterId) {
    // Rank 0 means not cleared, so a clear has to be saved with a non-zero rank.
    return prefUtils_.loadChapterClearRank(chapterId) != 0;
}

bool GameManager::isClearHardChapter(const std::string& chapterId) {
    return prefUtils_.loadHardChapterClearRank(chapterId) != 0;
}

// The argument is ignored: the answer is for currentChapterInfo, in the mode now chosen.
bool GameManager::isClearCurrentModeChapter(const std::string& /*chapterId*/) {
    const std::string& id = currentChapterInfo.chapterId;
    return modeHard ? isClearHardChapter(id) : isClearChapter(id);
}

void GameManager::clearChapter(const std::string& chapterId, int rank) {
    prefUtils_.saveChapterClearRank(chapterId, rank);
}

void GameManager::clearHardChapter(const std::string& chapterId, int rank) {
    prefUtils_.saveHardChapterClearRank(chapterId, rank);
}

// Saves under the normal rank whatever modeHard says; the caller picks between this and the hard
// version. currentChapterInfo must already be set.
void GameManager::currentChapterClearSave(int rank) {
    clearChapter(currentChapterInfo.chapterId, rank);
    currentChapterClear = true;
}

void GameManager::currentHardChapterClearSave(int rank) {
    clearHardChapter(currentChapterInfo.chapterId, rank);
    currentChapterClear = true;
}

// Only the normal clear of the last chapter counts, not the chapters before it.
bool GameManager::isHardOpened() {
    return isClearChapter(CHAPTER_LAST);
}

// Stops at the first uncleared chapter: with the first, second and fourth cleared it returns 2.
// The result is thus also the index of the next chapter to clear, or the list's size when all are
// cleared.
int GameManager::clearedPrefix(bool (GameManager::*isCleared)(const std::string&)) {
    int count = 0;
    for (const ChapterInfo& chapter : chapterList.chapterInfoList) {
        if (!(this->*isCleared)(chapter.chapterId)) break;
        ++count;
    }
    return count;
}

int GameManager::clearChapterIndexNormal() {
    return clearedPrefix(&GameManager::isClearChapter);
}

int GameManager::clearChapterIndexHard() {
    return clearedPrefix(&GameManager::isClearHardChapter);
}

// Orbs, continues and counters.

void GameManager::addMoney(int add) {
    saveMoney(clampedSum(getMoney(), add, 0, GameDefine::MONEY_MAX));
}

void GameManager::subMoney(int sub) {
    // Widened before negating, because the smallest int has no positive counterpart. Spending 300
    // with 200 stored leaves 0, so callers must check the balance first.
    saveMoney(clampedSum(getMoney(), -static_cast<long long>(sub), 0, GameDefine::MONEY_MAX));
}

void GameManager::saveMoney(int money) {
    prefUtils_.saveMoney(std::clamp(money, 0, GameDefine::MONEY_MAX));
}

int GameManager::getMoney() {
    return prefUtils_.loadMoney();
}

void GameManager::addContinueCnt(int add) {
    prefUtils_.saveContinueCnt(
        clampedSum(prefUtils_.loadContinueCnt(), add, 0, GameDefine::CONTINUE_MAX));
}

bool GameManager::isBattleCalc() {
    return battleFlg;
}

void GameManager::addPlayCnt() {
    prefUtils_.savePlayCnt(nextCount(prefUtils_.loadPlayCnt()));
}

void GameManager::addStartCnt() {
    prefUtils_.saveStartCnt(nextCount(prefUtils_.loadStartCnt()));
}

void GameManager::addEndlessCnt() {
    prefUtils_.saveEndlessCnt(nextCount(prefUtils_.loadEndlessCnt()));
}

// The first count is set back to 0 by isRewardGift on a later day; the second keeps the running
// total.
void GameManager::addGiftGetCnt() {
    prefUtils_.saveGiftGetCnt(nextCount(prefUtils_.loadGiftGetCnt()));
    prefUtils_.saveGiftGetSumCnt(nextCount(prefUtils_.loadGiftGetSumCnt()));
}

void GameManager::addReviewCnt() {
    prefUtils_.saveReviewClicked(nextCount(prefUtils_.loadReviewClicked()));
}

// Starting a battle.

void GameManager::goMainScene() {
    // Uses currentChapterInfo, so the chapter must be chosen before this call.
    langUtils_.initSelectChapter(currentChapterInfo.chapterId);
    // The per-run state is reset before the scene loader is called, so the new scene cannot see
    // the last run's values. modeHard and the chosen light are kept.
    continueRewardCnt = 0;
    continueFlg = false;
    currentChapterClear = false;
    currentChapterFirstClear = false;
    currentSaveId.clear();
    // Has to follow the clear above, which would otherwise erase the boss checkpoint.
    if (debugDefine_.DEBUG_SHORTCUT_BOSS) currentSaveId = BOSS_SAVE_ID;
    if (prefUtils_.loadContinueCnt() <= 0) defaultContinueCnt();
    if (platform_.loadScene) {
        platform_.loadScene(MAIN_SCENE, MAIN_SCENE_FADE);
    } else {
        engine::Log::line("no scene loader for " + MAIN_SCENE);
    }
}

// Bonus and daily gift.

engine::LocalTime GameManager::now() {
    return platform_.clock->now();
}

engine::LocalTime GameManager::storedTime(const std::string& stamp) {
    if (auto time = TimeStamp::parse(stamp)) return *time;
    engine::Log::line("unreadable stored time " + stamp);
    // Dereferenced without a check, so DEFAULT_TIME must stay a stamp that TimeStamp::parse
    // accepts.
    return *TimeStamp::parse(PrefUtils::DEFAULT_TIME);
}

bool GameManager::isRewardBonus() {
    engine::LocalTime last = storedTime(prefUtils_.loadLastBonusTime());
    // Divides as double to keep part hours: 10 hours 30 minutes gives 10.5 and passes, while
    // exactly 10 hours does not.
    double hours = static_cast<double>(now().toSeconds() - last.toSeconds()) / 3600.0;
    return hours > GameDefine::REWARD_BONAS_HOURS;
}

// Allows a gift on a later calendar day, or while fewer than five were taken. With 4 taken it says
// yes, with 5 no. If the clock was set back, the day difference is negative and the count alone
// decides.
bool GameManager::isRewardGift() {
    int lastDay = convertDateTimeToDayInt(storedTime(prefUtils_.loadLastGiftTime()));
    int today = convertDateTimeToDayInt(now());
    // Day numbers are not day counts; only "a later calendar day" matters.
    if (today - lastDay >= GameDefine::REWARD_GIFT_DAYS) {
        // This query writes: the count restarts at 0 once the stored gift day is past.
        prefUtils_.saveGiftGetCnt(0);
        return true;
    }
    return prefUtils_.loadGiftGetCnt() < GameDefine::REWARD_GIFT_DAY_MAX;
}

int GameManager::convertDateTimeToDayInt(const engine::LocalTime& time) {
    // Keeps calendar order but not distance: 31 January ends in 0131 and 1 February in 0201, a
    // step of 70 for one day.
    return time.year * 10000 + time.month * 100 + time.day;
}

// Game-over share.

bool GameManager::isShareGameoverWithChapture() {
    return currentChapterInfo.chapterId != CHAPTER_LAST;
}

std::string GameManager::shareGameoverText() {
    const std::string& link = isShareGameoverWithChapture() ? gameSettings_.URL_BRELLITH_LANDING
                                                            : gameSettings_.URL_BRELLITH_BLOG;
    return "R.I.P. in " + currentChapterInfo.chapterId + ". \n\nAndroid/iOS: " + link + " \n\n" +
           langUtils_.Get(LangUtils::KEY::SHARE_HASHTAG);
}

// Only builds the path; it does not check that the picture exists.
std::string GameManager::gameoverImagePath() {
    return (platform_.dataFolder / GAMEOVER_IMAGE).string();
}

void GameManager::shareGameover() {
    if (!platform_.share) {
        engine::Log::line("no share sheet");
        return;
    }
    // An empty path tells the share sheet there is no image.
    std::string image = isShareGameoverWithChapture() ? gameoverImagePath() : std::string();
    platform_.share(shareGameoverText(), "", image);
}

// The cleared game's share.

std::string GameManager::shareClearText() {
    return "game clear. \n\nAndroid/iOS: " + gameSettings_.URL_BRELLITH_LANDING + " \n\n" +
           langUtils_.Get(LangUtils::KEY::SHARE_HASHTAG);
}

// The caller supplies the picture's path, which is passed on unchecked.
void GameManager::shareClear(const std::string& imagePath) {
    if (!platform_.share) {
        engine::Log::line("no share sheet");
        return;
    }
    platform_.share(shareClearText(), "", imagePath);
}
