#pragma once

#include <string>

#include "data/LangUtils.h"
#include "engine/device/SystemClock.h"

namespace engine {
class PrefsStore;
}

// Names and encodings of everything kept between runs, over the engine's save store. Nothing is
// cached: every load reads the store, every save writes it (in memory until save()).
class PrefUtils {
  public:
    static constexpr int BOOLINT_FALSE = 0;
    static constexpr int BOOLINT_TRUE = 1;

    static inline const std::string KEY_MONEY = "KEY_MONEY";
    static inline const std::string KEY_CONTINUE_CNT = "KEY_CONTINUE_CNT";
    static inline const std::string KEY_LIGHT_CNT = "KEY_LIGHT_CNT_";
    static inline const std::string KEY_CHAPTER_CLEAR_ = "KEY_CHAPTER_CLEAR_";
    static inline const std::string KEY_CHAPTER_HARD_CLEAR_ = "KEY_CHAPTER_HARD_CLEAR_";
    static inline const std::string KEY_LANG = "KEY_LANG";
    static inline const std::string KEY_BOOK_OPEN_ = "KEY_BOOK_OPEN_";
    static inline const std::string KEY_CODE_ = "KEY_CODE_";
    static inline const std::string KEY_USER_ID = "KEY_USER_ID";
    // The anonymous sign-in id the backend knows this install by; kept with the record's id.
    static inline const std::string KEY_USER_AUTH_ID = "KEY_USER_AUTH_ID";
    static inline const std::string KEY_PLAY_CNT = "KEY_PLAY_CNT";
    static inline const std::string KEY_START_CNT = "KEY_START_CNT";
    static inline const std::string KEY_ENDLESS_CNT = "KEY_ENDLESS_CNT";
    static inline const std::string KEY_MAIL_VERSION = "KEY_MAIL_VERSION";
    static inline const std::string KEY_LAST_BONAS_TIME = "KEY_LAST_BONAS_TIME";
    static inline const std::string KEY_REVIEW_CLICKED = "KEY_REVIEW_CLICKED";
    static inline const std::string KEY_UMB_A_EQUIP = "KEY_UMB_A_EQUIP";
    static inline const std::string KEY_UMB_B_EQUIP = "KEY_UMB_B_EQUIP";
    static inline const std::string KEY_LAST_GIFT_TIME = "KEY_LAST_GIFT_TIME";
    static inline const std::string KEY_GIFT_GET_CNT = "KEY_GIFT_GET_CNT";
    static inline const std::string KEY_GIFT_GET_SUM_CNT = "KEY_GIFT_GET_SUM_CNT";
    static inline const std::string KEY_GIFT_BTN_CLICKED = "KEY_GIFT_BTN_CLICKED";
    static inline const std::string KEY_CHAPTER_RESULT_ = "KEY_CHAPTER_RESULT_";
    static inline const std::string KEY_PUSH_SETTING_OPENED = "KEY_PUSH_SETTING_OPENED";
    static inline const std::string KEY_PUSH_TOKEN = "KEY_PUSH_TOKEN";
    static inline const std::string KEY_REDUCE_FLASH = "KEY_REDUCE_FLASH";
    static inline const std::string KEY_VOLUME_BGM = "KEY_VOLUME_BGM";
    static inline const std::string KEY_VOLUME_SE = "KEY_VOLUME_SE";
    // The volumes are whole steps, 0 (silent) to VOLUME_MAX (full, the default).
    static constexpr int VOLUME_MAX = 10;

    static inline const std::string DEFAULT_MAIL_VERSION = "0.0";
    // Before any bonus or gift was ever taken: long enough ago that both are due.
    static inline const std::string DEFAULT_TIME = "20180101000000";

    // Without a store every load gives its default and saves are dropped; without a clock the
    // device's is used.
    PrefUtils(engine::PrefsStore* store, engine::Clock* clock);
    PrefUtils(const PrefUtils&) = delete;
    PrefUtils& operator=(const PrefUtils&) = delete;

    static bool getBoolInt(int value) { return value == BOOLINT_TRUE; }
    static int getIntBool(bool value) { return value ? BOOLINT_TRUE : BOOLINT_FALSE; }

    static std::string getLightKey(const std::string& lightId);
    static std::string getChapterClearRankKey(const std::string& chapterId);
    static std::string getHardChapterClearRankKey(const std::string& chapterId);
    static std::string getBookKey(const std::string& enemyId);
    static std::string getCodeKey(const std::string& code);
    static std::string getChapterResultKey(const std::string& chapterId, int mode);

    int loadMoney() const;
    void saveMoney(int money);
    void clearMoney();

    int loadContinueCnt() const;
    void saveContinueCnt(int cnt);
    void clearContinueCnt();

    int loadLightCnt(const std::string& lightId) const;
    void saveLightCnt(const std::string& lightId, int cnt);

    int loadChapterClearRank(const std::string& chapterId) const;
    void saveChapterClearRank(const std::string& chapterId, int rank);
    int loadHardChapterClearRank(const std::string& chapterId) const;
    void saveHardChapterClearRank(const std::string& chapterId, int rank);

    // Taken as stored, without a range check.
    LangUtils::LANGUAGE loadLang() const;
    void saveLang(LangUtils::LANGUAGE lang);

    bool loadBookOpened(const std::string& enemyId) const;
    void saveBookOpened(const std::string& enemyId, int opened);

    bool loadCode(const std::string& code) const;
    void saveCode(const std::string& code, int used);

    std::string loadUserId() const;
    void saveUserId(const std::string& playerId);
    std::string loadUserAuthId() const;
    void saveUserAuthId(const std::string& authId);

    int loadPlayCnt() const;
    void savePlayCnt(int cnt);
    int loadStartCnt() const;
    void saveStartCnt(int cnt);
    int loadEndlessCnt() const;
    void saveEndlessCnt(int cnt);

    std::string loadMailVersion() const;
    void saveMailVersion(const std::string& ver);

    std::string loadLastBonusTime() const;
    void saveLastBonusTime();  // now

    int loadReviewClicked() const;
    void saveReviewClicked(int cnt);

    bool loadUmb_A_Equip() const;
    void saveUmb_A_Equip(int equip);
    bool loadUmb_B_Equip() const;
    void saveUmb_B_Equip(int equip);

    std::string loadLastGiftTime() const;
    void saveLastGiftTime();  // now

    int loadGiftGetCnt() const;
    void saveGiftGetCnt(int cnt);
    int loadGiftGetSumCnt() const;
    void saveGiftGetSumCnt(int cnt);

    bool loadGiftBtnClicked() const;
    void saveGiftBtnClicked(int clicked);

    std::string loadChapterResult(const std::string& chapterId, int mode) const;
    void saveChapterResult(const std::string& chapterId, int mode, const std::string& result);

    bool loadPushSettingOpened() const;
    void savePushSettingOpened(int opened);

    std::string loadPushToken() const;
    void savePushToken(const std::string& token);

    // The settings screen's "reduce flashing" (off until chosen).
    bool loadReduceFlash() const;
    void saveReduceFlash(int on);

    // The settings screen's music and sound volumes; a stored number outside 0..VOLUME_MAX
    // loads as the nearest end.
    int loadVolumeBgm() const;
    void saveVolumeBgm(int steps);
    int loadVolumeSe() const;
    void saveVolumeSe(int steps);

    // Writes every pending change to the device.
    void save();

    // The time stamp "yyyyMMddHHmmss" of the injected clock's local now.
    std::string nowStamp() const;

  private:
    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    void setString(const std::string& key, const std::string& value);

    engine::PrefsStore* store_;
    engine::SystemClock systemClock_;
    engine::Clock* clock_;
};
