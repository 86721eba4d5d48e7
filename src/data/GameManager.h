#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ChapterInfo.h"
#include "data/ChapterList.h"
#include "data/DebugDefine.h"
#include "data/GameSettings.h"
#include "data/LangUtils.h"
#include "data/LightInfo.h"
#include "data/PrefUtils.h"
#include "engine/device/LocalTime.h"
#include "engine/device/SystemClock.h"

namespace engine {
class Clock;
class ResourceStore;
}  // namespace engine

// What outlives a scene: the chosen chapter, mode and light, the chapter and light lists, a few
// flags, and the progress operations every screen calls. Stored values go through PrefUtils;
// nothing here flushes the store.
class GameManager {
  public:
    // The platform pieces this holder talks to, given once at start-up.
    struct Platform {
        engine::ResourceStore* resources = nullptr;
        engine::Clock* clock = nullptr;
        // The fading scene loader: scene name, fade seconds.
        std::function<void(const std::string& scene, float fadeSeconds)> loadScene;
        // The share sheet: text, link, image file ("" for none).
        std::function<void(const std::string& text, const std::string& link,
                           const std::string& imagePath)>
            share;
        std::filesystem::path dataFolder;
    };

    static inline const std::string CHAPTER_TUTORIAL = "Chapter01";
    static inline const std::string CHAPTER_LAST = "Chapter07";
    static inline const std::string MAIN_SCENE = "MainScene";
    static constexpr float MAIN_SCENE_FADE = 1.0f;
    static inline const std::string BOSS_SAVE_ID = "boss";
    static inline const std::string GAMEOVER_IMAGE = "brellith_gameover.png";

    ChapterInfo currentChapterInfo;  // empty chapterId until one is chosen
    bool modeHard = false;
    bool currentChapterClear = false;
    bool currentChapterFirstClear = false;
    std::string currentSaveId;  // empty: the run starts at the first event
    std::shared_ptr<LightInfo> currentLightInfo;
    std::vector<std::shared_ptr<LightInfo>> lightInfoList;
    ChapterList chapterList;
    int continueRewardCnt = 0;
    bool continueFlg = false;
    bool battleFlg = false;
    bool userSendFlg = true;
    bool checkMailFlg = true;

    // The state of a fresh process over these pieces; without them, loads of resources give
    // nothing, the clock is the device's and scene changes and shares are dropped.
    GameManager(PrefUtils& prefUtils, LangUtils& langUtils, GameSettings& gameSettings,
                DebugDefine& debugDefine, Platform platform);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    void load();
    bool isTutorial();
    void defaultContinueCnt();
    void firstContinueCnt();
    LightInfo createLightInfo(const std::string& id) const;
    void loadChapterList();
    void initLightInfoUsed();

    bool isClearChapter(const std::string& chapterId);
    bool isClearHardChapter(const std::string& chapterId);
    bool isClearCurrentModeChapter(const std::string& chapterId);
    void clearChapter(const std::string& chapterId, int rank);
    void clearHardChapter(const std::string& chapterId, int rank);
    void currentChapterClearSave(int rank);
    void currentHardChapterClearSave(int rank);
    bool isHardOpened();

    void addMoney(int add);
    void subMoney(int sub);
    void saveMoney(int money);
    int getMoney();
    void addContinueCnt(int add);

    bool isBattleCalc();
    void addPlayCnt();
    void addStartCnt();
    void addEndlessCnt();

    void goMainScene();

    int clearChapterIndexNormal();
    int clearChapterIndexHard();

    bool isRewardBonus();
    bool isRewardGift();
    static int convertDateTimeToDayInt(const engine::LocalTime& time);
    void addGiftGetCnt();
    void addReviewCnt();

    bool isShareGameoverWithChapture();
    std::string shareGameoverText();
    std::string gameoverImagePath();
    void shareGameover();
    // The cleared game's share text and its sheet, with the captured picture.
    std::string shareClearText();
    void shareClear(const std::string& imagePath);

  private:
    engine::LocalTime now();
    engine::LocalTime storedTime(const std::string& stamp);
    int clearedPrefix(bool (GameManager::*isCleared)(const std::string&));

    PrefUtils& prefUtils_;
    LangUtils& langUtils_;
    GameSettings& gameSettings_;
    DebugDefine& debugDefine_;
    Platform platform_;
    engine::SystemClock systemClock_;  // when none is given
};
