#pragma once

#include <string>

#include "data/LangUtils.h"

namespace engine {
class Clock;
class PrefsStore;
}  // namespace engine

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

    static inline const std::string DEFAULT_MAIL_VERSION = "0.0";
    // Before any bonus or gift was ever taken: long enough ago that both are due.
    static inline const std::string DEFAULT_TIME = "20180101000000";

    // Set at start-up; without a store every load gives its default and saves are dropped.
    static void setStore(engine::PrefsStore* store);
    static void setClock(engine::Clock* clock);
    static void reset();

    static bool getBoolInt(int value) { return value == BOOLINT_TRUE; }
    static int getIntBool(bool value) { return value ? BOOLINT_TRUE : BOOLINT_FALSE; }

    static std::string getLightKey(const std::string& lightId);
    static std::string getChapterClearRankKey(const std::string& chapterId);
    static std::string getHardChapterClearRankKey(const std::string& chapterId);
    static std::string getBookKey(const std::string& enemyId);
    static std::string getCodeKey(const std::string& code);
    static std::string getChapterResultKey(const std::string& chapterId, int mode);

    static int loadMoney();
    static void saveMoney(int money);
    static void clearMoney();

    static int loadContinueCnt();
    static void saveContinueCnt(int cnt);
    static void clearContinueCnt();

    static int loadLightCnt(const std::string& lightId);
    static void saveLightCnt(const std::string& lightId, int cnt);

    static int loadChapterClearRank(const std::string& chapterId);
    static void saveChapterClearRank(const std::string& chapterId, int rank);
    static int loadHardChapterClearRank(const std::string& chapterId);
    static void saveHardChapterClearRank(const std::string& chapterId, int rank);

    // Taken as stored, without a range check.
    static LangUtils::LANGUAGE loadLang();
    static void saveLang(LangUtils::LANGUAGE lang);

    static bool loadBookOpened(const std::string& enemyId);
    static void saveBookOpened(const std::string& enemyId, int opened);

    static bool loadCode(const std::string& code);
    static void saveCode(const std::string& code, int used);

    static std::string loadUserId();
    static void saveUserId(const std::string& playerId);
    static std::string loadUserAuthId();
    static void saveUserAuthId(const std::string& authId);

    static int loadPlayCnt();
    static void savePlayCnt(int cnt);
    static int loadStartCnt();
    static void saveStartCnt(int cnt);
    static int loadEndlessCnt();
    static void saveEndlessCnt(int cnt);

    static std::string loadMailVersion();
    static void saveMailVersion(const std::string& ver);

    static std::string loadLastBonasTime();
    static void saveLastBonasTime();  // now

    static int loadReviewClicked();
    static void saveReviewClicked(int cnt);

    static bool loadUmb_A_Equip();
    static void saveUmb_A_Equip(int equip);
    static bool loadUmb_B_Equip();
    static void saveUmb_B_Equip(int equip);

    static std::string loadLastGiftTime();
    static void saveLastGiftTime();  // now

    static int loadGiftGetCnt();
    static void saveGiftGetCnt(int cnt);
    static int loadGiftGetSumCnt();
    static void saveGiftGetSumCnt(int cnt);

    static bool loadGiftBtnClicked();
    static void saveGiftBtnClicked(int clicked);

    static std::string loadChapterResult(const std::string& chapterId, int mode);
    static void saveChapterResult(const std::string& chapterId, int mode,
                                  const std::string& result);

    static bool loadPushSettingOpened();
    static void savePushSettingOpened(int opened);

    static std::string loadPushToken();
    static void savePushToken(const std::string& token);

    // Writes every pending change to the device.
    static void save();

    // The time stamp "yyyyMMddHHmmss" of the injected clock's local now.
    static std::string nowStamp();

  private:
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setInt(const std::string& key, int value);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setString(const std::string& key, const std::string& value);

    static inline engine::PrefsStore* store_ = nullptr;
    static inline engine::Clock* clock_ = nullptr;
};
