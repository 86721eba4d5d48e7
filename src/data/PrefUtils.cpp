/*
 * Gives each saved value a typed load and save pair over one key-value store. The pairs go through
 * getInt, setInt, getString and setString, which stand in for an absent store: loads return the
 * default and writes are dropped. Per-item values get their key from a fixed prefix plus an id.
 * The savers only set values and do not call save(), so a caller that wants the store's own save
 * has to call it after them.
 */
#include "data/PrefUtils.h"

#include <algorithm>

#include "data/GameDefine.h"
#include "data/TimeStamp.h"
#include "engine/data/PrefsStore.h"
#include "engine/device/Log.h"

PrefUtils::PrefUtils(engine::PrefsStore* store, engine::Clock* clock)
    : store_(store), clock_(clock ? clock : &systemClock_) {}

int PrefUtils::getInt(const std::string& key, int defaultValue) const {
    return store_ ? store_->getInt(key, defaultValue) : defaultValue;
}

void PrefUtils::setInt(const std::string& key, int value) {
    if (store_) store_->setInt(key, value);
}

std::string PrefUtils::getString(const std::string& key, const std::string& defaultValue) const {
    return store_ ? store_->getString(key, defaultValue) : defaultValue;
}

void PrefUtils::setString(const std::string& key, const std::string& value) {
    if (store_) store_->setString(key, value);
}

// Unlike the getters and setters, which pass over an absent store silently, this leaves a log
// line.
void PrefUtils::save() {
    if (!store_) {
        engine::Log::line("PrefUtils save without a store");
        return;
    }
    store_->save();
}

std::string PrefUtils::nowStamp() const {
    // saveLastBonusTime and saveLastGiftTime both take their text from here, so the two stored
    // times share one format.
    return TimeStamp::format(clock_->now());
}

// Key composers.

std::string PrefUtils::getLightKey(const std::string& lightId) {
    // The composed keys are the names under which players' values are stored. Changing a prefix or
    // the way an id is joined makes existing saves unreadable under the new name.
    return KEY_LIGHT_CNT + lightId;
}

std::string PrefUtils::getChapterClearRankKey(const std::string& chapterId) {
    return KEY_CHAPTER_CLEAR_ + chapterId;
}

std::string PrefUtils::getHardChapterClearRankKey(const std::string& chapterId) {
    return KEY_CHAPTER_HARD_CLEAR_ + chapterId;
}

std::string PrefUtils::getBookKey(const std::string& enemyId) {
    return KEY_BOOK_OPEN_ + enemyId;
}

std::string PrefUtils::getCodeKey(const std::string& code) {
    return KEY_CODE_ + code;
}

std::string PrefUtils::getChapterResultKey(const std::string& chapterId, int mode) {
    // The mode is part of the key, so normal and hard results of a chapter are kept apart: chapter
    // "x" in mode 2 ends in "x_2".
    return KEY_CHAPTER_RESULT_ + chapterId + "_" + std::to_string(mode);
}

// Orbs and continues.

int PrefUtils::loadMoney() const {
    return getInt(KEY_MONEY);
}

void PrefUtils::saveMoney(int money) {
    setInt(KEY_MONEY, money);
}

void PrefUtils::clearMoney() {
    // Writes a zero instead of removing the key, so the value counts as stored afterwards.
    setInt(KEY_MONEY, 0);
}

int PrefUtils::loadContinueCnt() const {
    return getInt(KEY_CONTINUE_CNT);
}

void PrefUtils::saveContinueCnt(int cnt) {
    setInt(KEY_CONTINUE_CNT, cnt);
}

void PrefUtils::clearContinueCnt() {
    setInt(KEY_CONTINUE_CNT, 0);
}

// Per-item values.

int PrefUtils::loadLightCnt(const std::string& lightId) const {
    return getInt(getLightKey(lightId));
}

void PrefUtils::saveLightCnt(const std::string& lightId, int cnt) {
    setInt(getLightKey(lightId), cnt);
}

int PrefUtils::loadChapterClearRank(const std::string& chapterId) const {
    return getInt(getChapterClearRankKey(chapterId));
}

void PrefUtils::saveChapterClearRank(const std::string& chapterId, int rank) {
    setInt(getChapterClearRankKey(chapterId), rank);
}

int PrefUtils::loadHardChapterClearRank(const std::string& chapterId) const {
    return getInt(getHardChapterClearRankKey(chapterId));
}

void PrefUtils::saveHardChapterClearRank(const std::string& chapterId, int rank) {
    setInt(getHardChapterClearRankKey(chapterId), rank);
}

LangUtils::LANGUAGE PrefUtils::loadLang() const {
    // The number is cast without a check, so a damaged save can give a value outside the enum.
    // Pass it through LangUtils::knownOrDefault before asking for a file name, as Init does. With
    // nothing stored, the default language is returned.
    return static_cast<LangUtils::LANGUAGE>(
        getInt(KEY_LANG, static_cast<int>(GameDefine::LANG_DEFAULT)));
}

void PrefUtils::saveLang(LangUtils::LANGUAGE lang) {
    setInt(KEY_LANG, static_cast<int>(lang));
}

bool PrefUtils::loadBookOpened(const std::string& enemyId) const {
    // Flags are stored as integers: the saver writes the int it is given, and the loader turns it
    // into a bool through getBoolInt. The other bool loaders below work the same way.
    return getBoolInt(getInt(getBookKey(enemyId)));
}

void PrefUtils::saveBookOpened(const std::string& enemyId, int opened) {
    setInt(getBookKey(enemyId), opened);
}

bool PrefUtils::loadCode(const std::string& code) const {
    return getBoolInt(getInt(getCodeKey(code)));
}

void PrefUtils::saveCode(const std::string& code, int used) {
    setInt(getCodeKey(code), used);
}

std::string PrefUtils::loadChapterResult(const std::string& chapterId, int mode) const {
    // The result is plain text at this level; building and reading its content is up to the
    // caller.
    return getString(getChapterResultKey(chapterId, mode));
}

void PrefUtils::saveChapterResult(const std::string& chapterId, int mode,
                                  const std::string& result) {
    setString(getChapterResultKey(chapterId, mode), result);
}

// Device and cloud.

std::string PrefUtils::loadUserId() const {
    return getString(KEY_USER_ID);
}

void PrefUtils::saveUserId(const std::string& playerId) {
    setString(KEY_USER_ID, playerId);
}

std::string PrefUtils::loadUserAuthId() const {
    return getString(KEY_USER_AUTH_ID);
}

void PrefUtils::saveUserAuthId(const std::string& authId) {
    setString(KEY_USER_AUTH_ID, authId);
}

std::string PrefUtils::loadMailVersion() const {
    // Until a version has been saved, the default one is returned rather than an empty text.
    return getString(KEY_MAIL_VERSION, DEFAULT_MAIL_VERSION);
}

void PrefUtils::saveMailVersion(const std::string& ver) {
    setString(KEY_MAIL_VERSION, ver);
}

bool PrefUtils::loadPushSettingOpened() const {
    return getBoolInt(getInt(KEY_PUSH_SETTING_OPENED));
}

void PrefUtils::savePushSettingOpened(int opened) {
    setInt(KEY_PUSH_SETTING_OPENED, opened);
}

bool PrefUtils::loadReduceFlash() const {
    return getBoolInt(getInt(KEY_REDUCE_FLASH));
}

void PrefUtils::saveReduceFlash(int on) {
    setInt(KEY_REDUCE_FLASH, on);
}

int PrefUtils::loadVolumeBgm() const {
    // The limits are applied when loading, not when saving: a negative stored value reads as 0 and
    // one above VOLUME_MAX as VOLUME_MAX, while the store keeps the raw number. A player who never
    // set the volume gets the maximum.
    return std::clamp(getInt(KEY_VOLUME_BGM, VOLUME_MAX), 0, VOLUME_MAX);
}

void PrefUtils::saveVolumeBgm(int steps) {
    setInt(KEY_VOLUME_BGM, steps);
}

int PrefUtils::loadVolumeSe() const {
    // Same limits and default as the BGM volume, under a separate key, so changing one leaves the
    // other alone.
    return std::clamp(getInt(KEY_VOLUME_SE, VOLUME_MAX), 0, VOLUME_MAX);
}

void PrefUtils::saveVolumeSe(int steps) {
    setInt(KEY_VOLUME_SE, steps);
}

std::string PrefUtils::loadPushToken() const {
    return getString(KEY_PUSH_TOKEN);
}

void PrefUtils::savePushToken(const std::string& token) {
    setString(KEY_PUSH_TOKEN, token);
}

// Counters.

int PrefUtils::loadPlayCnt() const {
    return getInt(KEY_PLAY_CNT);
}

void PrefUtils::savePlayCnt(int cnt) {
    setInt(KEY_PLAY_CNT, cnt);
}

int PrefUtils::loadStartCnt() const {
    return getInt(KEY_START_CNT);
}

void PrefUtils::saveStartCnt(int cnt) {
    setInt(KEY_START_CNT, cnt);
}

int PrefUtils::loadEndlessCnt() const {
    return getInt(KEY_ENDLESS_CNT);
}

void PrefUtils::saveEndlessCnt(int cnt) {
    setInt(KEY_ENDLESS_CNT, cnt);
}

int PrefUtils::loadReviewClicked() const {
    // Returned as a plain number, not turned into a bool like the flags, so callers can tell
    // values above 1 apart.
    return getInt(KEY_REVIEW_CLICKED);
}

void PrefUtils::saveReviewClicked(int cnt) {
    setInt(KEY_REVIEW_CLICKED, cnt);
}

// Umbrellas.

bool PrefUtils::loadUmb_A_Equip() const {
    // The two umbrellas have separate keys, and saving one does not reset the other. Code that
    // swaps umbrellas has to write both.
    return getBoolInt(getInt(KEY_UMB_A_EQUIP));
}

void PrefUtils::saveUmb_A_Equip(int equip) {
    setInt(KEY_UMB_A_EQUIP, equip);
}

bool PrefUtils::loadUmb_B_Equip() const {
    return getBoolInt(getInt(KEY_UMB_B_EQUIP));
}

void PrefUtils::saveUmb_B_Equip(int equip) {
    setInt(KEY_UMB_B_EQUIP, equip);
}

// Bonus and gifts.

std::string PrefUtils::loadLastBonusTime() const {
    // Before the first bonus this is DEFAULT_TIME, so callers get a time text instead of an empty
    // one.
    return getString(KEY_LAST_BONAS_TIME, DEFAULT_TIME);
}

void PrefUtils::saveLastBonusTime() {
    // The caller cannot pass a time: the stamp comes from clock_, so a test controls it through
    // the clock given to the constructor.
    setString(KEY_LAST_BONAS_TIME, nowStamp());
}

std::string PrefUtils::loadLastGiftTime() const {
    return getString(KEY_LAST_GIFT_TIME, DEFAULT_TIME);
}

void PrefUtils::saveLastGiftTime() {
    setString(KEY_LAST_GIFT_TIME, nowStamp());
}

int PrefUtils::loadGiftGetCnt() const {
    // This count and the sum count below are independent values. Saving one does not update the
    // other, so code that hands out a gift must write each one it wants changed.
    return getInt(KEY_GIFT_GET_CNT);
}

void PrefUtils::saveGiftGetCnt(int cnt) {
    setInt(KEY_GIFT_GET_CNT, cnt);
}

int PrefUtils::loadGiftGetSumCnt() const {
    return getInt(KEY_GIFT_GET_SUM_CNT);
}

void PrefUtils::saveGiftGetSumCnt(int cnt) {
    setInt(KEY_GIFT_GET_SUM_CNT, cnt);
}

bool PrefUtils::loadGiftBtnClicked() const {
    return getBoolInt(getInt(KEY_GIFT_BTN_CLICKED));
}

void PrefUtils::saveGiftBtnClicked(int clicked) {
    setInt(KEY_GIFT_BTN_CLICKED, clicked);
}
