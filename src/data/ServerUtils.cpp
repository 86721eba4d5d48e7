/*
 * Gathers the counters kept in the preferences and the chapter progress into one JSON record,
 * sends it to the cloud backend and repeats part of it as an analytics event. The backend's answer
 * comes back through recordSent, which stores the record's id so that the next send can name the
 * same record. The news query is separate and depends only on language and platform.
 */
#include "data/ServerUtils.h"

#include <nlohmann/json.hpp>

#include "data/DebugDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Log.h"
#include "services/Analytics.h"
#include "services/CloudBackend.h"

std::string ServerUtils::osName() {
    const std::string p = engine::AppInfo::platform();
    if (p == "iOS") return "IPhonePlayer";
    return p;
}

// Every chapter adds its text and a colon even when nothing is stored, so the position tells the
// chapter. With two chapters and only the first cleared in normal mode as "1_0_0_0_0_0_0", the
// result is "1_0_0_0_0_0_0:: ::".
std::string ServerUtils::getChapterResultString(GameState& state) {
    const PrefUtils& prefs = state.prefUtils();
    std::string normal, hard;
    for (const auto& c : state.gameManager().chapterList.chapterInfoList) {
        normal += prefs.loadChapterResult(c.chapterId, TrophyUtils::MODE_NORMAL) + ":";
        hard += prefs.loadChapterResult(c.chapterId, TrophyUtils::MODE_HARD) + ":";
    }
    return normal + " " + hard;
}

void ServerUtils::postUserRecord(GameState& state, services::CloudBackend* backend,
                                 services::Analytics* analytics) {
    // The debug switch holds back the analytics event as well as the cloud record.
    if (state.debugDefine().DEBUG_SERVER_LINK_OFF) return;
    PrefUtils& prefs = state.prefUtils();
    GameManager& manager = state.gameManager();
    nlohmann::ordered_json record = {
        {"os", osName()},
        {"playCnt", prefs.loadPlayCnt()},
        {"startCnt", prefs.loadStartCnt()},
        {"endlessCnt", prefs.loadEndlessCnt()},
        {"chapterNormal", manager.clearChapterIndexNormal()},
        {"chapterHard", manager.clearChapterIndexHard()},
        {"statusOrb", prefs.loadMoney()},
        {"statusMoon", prefs.loadContinueCnt()},
        {"appVersion", engine::AppInfo::version()},
        {"lang", static_cast<int>(state.langUtils().getTerminalLang())},
        {"giftSumCnt", prefs.loadGiftGetSumCnt()},
        {"z_result", getChapterResultString(state)},
        {"z_token", prefs.loadPushToken()},
    };
    if (backend) {
        const std::string userId = prefs.loadUserId();
        // The callback holds prefs by reference, so the preferences must outlive the pending
        // request; the id is copied because the local ends with this block.
        backend->save(
            USER_RECORD_CLASS, userId, nlohmann::json(record),
            [&prefs, userId](const services::CloudResult& r) { recordSent(prefs, r, userId); });
    } else {
        engine::Log::line("send error no cloud backend");
    }
    if (analytics) {
        // The values are read back from the record, so the event and the cloud record agree.
        analytics->logEvent(USER_RECORD_EVENT,
                            {{"playCnt", record["playCnt"].get<int>()},
                             {"startCnt", record["startCnt"].get<int>()},
                             {"endlessCnt", record["endlessCnt"].get<int>()},
                             {"chapterNormal", record["chapterNormal"].get<int>()},
                             {"chapterHard", record["chapterHard"].get<int>()},
                             {"statusOrb", record["statusOrb"].get<int>()},
                             {"statusMoon", record["statusMoon"].get<int>()}});
    }
}

// A new record answers its id; an update answers only its time, the id stays the one sent.
void ServerUtils::recordSent(PrefUtils& prefs, const services::CloudResult& r,
                             const std::string& sentId) {
    if (!r.ok) {
        engine::Log::line("send error " + r.error);
        return;
    }
    engine::Log::line("send success");
    std::string id = sentId;
    // The order of the tests matters: indexing a const object by an absent key is undefined in
    // nlohmann::json, and get would throw on a value that is not a string.
    if (r.data.is_object() && r.data.contains("objectId") && r.data["objectId"].is_string())
        id = r.data["objectId"].get<std::string>();
    if (id.empty()) return;
    prefs.saveUserId(id);
    // Written to the device at once; an id lost from memory would leave the next send without it.
    prefs.save();
}

// Korean reads "topicKo", Japanese "topicJp" and every other language plain "topic", highest
// version first. Platforms other than iOS share the "OsAnd" flag.
services::CloudQuery ServerUtils::createTopicQuery(GameState& state) {
    std::string cls = "topic";
    const auto lang = state.langUtils().getCurrentLang();
    if (lang == LangUtils::LANGUAGE::KOREA) cls += "Ko";
    if (lang == LangUtils::LANGUAGE::JAPANESE) cls += "Jp";
    services::CloudQuery q(cls);
    q.orderByDescending("version");
    q.equalTo(osName() == "IPhonePlayer" ? "OsIos" : "OsAnd", true);
    return q;
}
