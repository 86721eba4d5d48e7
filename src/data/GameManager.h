#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ChapterInfo.h"
#include "data/ChapterList.h"
#include "data/LightInfo.h"
#include "engine/device/LocalTime.h"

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

    static inline ChapterInfo currentChapterInfo;  // empty chapterId until one is chosen
    static inline bool modeHard = false;
    static inline bool currentChapterClear = false;
    static inline bool currentChapterFirstClear = false;
    static inline std::string currentSaveId;  // empty: the run starts at the first event
    static inline std::shared_ptr<LightInfo> currentLightInfo;
    static inline std::vector<std::shared_ptr<LightInfo>> lightInfoList;
    static inline ChapterList chapterList;
    static inline int continueRewardCnt = 0;
    static inline bool continueFlg = false;
    static inline bool battleFlg = false;
    static inline bool userSendFlg = true;
    static inline bool checkMailFlg = true;

    static void setPlatform(Platform platform);
    // The state of a fresh process, without platform pieces (tests).
    static void reset();

    static void load();
    static bool isTutorial();
    static void defaultContinueCnt();
    static void firstContinueCnt();
    static LightInfo createLightInfo(const std::string& id);
    static void loadChapterList();
    static void initLightInfoUsed();

    static bool isClearChapter(const std::string& chapterId);
    static bool isClearHardChapter(const std::string& chapterId);
    static bool isClearCurrentModeChapter(const std::string& chapterId);
    static void clearChapter(const std::string& chapterId, int rank);
    static void clearHardChapter(const std::string& chapterId, int rank);
    static void currentChapterClearSave(int rank);
    static void currentHardChapterClearSave(int rank);
    static bool isHardOpened();

    static void addMoney(int add);
    static void subMoney(int sub);
    static void saveMoney(int money);
    static int getMoney();
    static void addContinueCnt(int add);

    static bool isBattleCalc();
    static void addPlayCnt();
    static void addStartCnt();
    static void addEndlessCnt();

    static void goMainScene();

    static int clearChapterIndexNormal();
    static int clearChapterIndexHard();

    static bool isRewardBonas();
    static bool isRewardGift();
    static int convertDateTimeToDayInt(const engine::LocalTime& time);
    static void addGiftGetCnt();
    static void addReviewCnt();

    static bool isShareGameoverWithChapture();
    static std::string shareGameoverText();
    static std::string gameoverImagePath();
    static void shareGameover();

  private:
    static engine::LocalTime now();
    static engine::LocalTime storedTime(const std::string& stamp);
    static int clearedPrefix(bool (*isCleared)(const std::string&));

    static Platform platform_;
};
