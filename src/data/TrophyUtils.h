#pragma once

#include <optional>
#include <string>

#include "data/GamePlayResult.h"
#include "data/TrophyInfo.h"

class GameManager;
class PrefUtils;

// Counts how the current run is played and keeps, per chapter and mode, the best count of each
// kind ever reached, as a short stored text ("1_0_1_3_0_0_0").
class TrophyUtils {
  public:
    using GamePlayResult = ::GamePlayResult;

    static constexpr int CNT_MAX = 99;
    static constexpr char SEP_TOKEN = '_';
    static constexpr int MODE_NORMAL = 1;
    static constexpr int MODE_HARD = 2;

    TrophyUtils(PrefUtils& prefUtils, GameManager& gameManager)
        : prefUtils_(prefUtils), gameManager_(gameManager) {}

    // The run in progress; none outside a run (counting then does nothing).
    std::optional<GamePlayResult> gamePlayResult;

    void clearGamePlayResult();
    void startGamePlayResult(const std::string& chapterId, int mode);
    void cntGirlDown();
    void cntContinue();
    void cntLightCross();
    void cntLight3way();
    void cntLightAcc();
    void cntLightFlare();
    static int Clamp(int value, int min, int max);

    void updateHiscore();
    std::string createSaveString() const;
    // At a clear: merge with the stored best and store it for the run's mode.
    void saveClearResult(bool modeHard);
    static std::optional<GamePlayResult> loadGamePlay(const std::string& result);
    static std::string toSaveString(const GamePlayResult& result);

    bool checkTrophy(const TrophyInfo& trophyInfo, const std::string& chapterId);
    static bool checkCondition(int result, int conditionNum);

  private:
    void count(int GamePlayResult::*counter);

    PrefUtils& prefUtils_;
    GameManager& gameManager_;
};
