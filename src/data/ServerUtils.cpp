#include "data/ServerUtils.h"

#include <nlohmann/json.hpp>

#include "data/DebugDefine.h"
#include "data/GameManager.h"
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

std::string ServerUtils::getChapterResultString() {
    std::string normal, hard;
    for (const auto& c : GameManager::chapterList.chapterInfoList) {
        normal += PrefUtils::loadChapterResult(c.chapterId, TrophyUtils::MODE_NORMAL) + ":";
        hard += PrefUtils::loadChapterResult(c.chapterId, TrophyUtils::MODE_HARD) + ":";
    }
    return normal + " " + hard;
}

void ServerUtils::postUserRecord(services::CloudBackend* backend, services::Analytics* analytics) {
    if (DebugDefine::DEBUG_SERVER_LINK_OFF) return;
    nlohmann::ordered_json record = {
        {"os", osName()},
        {"playCnt", PrefUtils::loadPlayCnt()},
        {"startCnt", PrefUtils::loadStartCnt()},
        {"endlessCnt", PrefUtils::loadEndlessCnt()},
        {"chapterNormal", GameManager::clearChapterIndexNormal()},
        {"chapterHard", GameManager::clearChapterIndexHard()},
        {"statusOrb", PrefUtils::loadMoney()},
        {"statusMoon", PrefUtils::loadContinueCnt()},
        {"appVersion", engine::AppInfo::version()},
        {"lang", static_cast<int>(LangUtils::getTerminalLang())},
        {"giftSumCnt", PrefUtils::loadGiftGetSumCnt()},
        {"z_result", getChapterResultString()},
        {"z_token", PrefUtils::loadPushToken()},
    };
    if (backend) {
        backend->save(USER_RECORD_CLASS, PrefUtils::loadUserId(), nlohmann::json(record),
                      [](const services::CloudResult& r) {
                          if (!r.ok) {
                              engine::Log::line("send error " + r.error);
                              return;
                          }
                          engine::Log::line("send success");
                          if (r.data.is_object() && r.data.contains("objectId") &&
                              r.data["objectId"].is_string()) {
                              PrefUtils::saveUserId(r.data["objectId"].get<std::string>());
                              PrefUtils::save();
                          }
                      });
    } else {
        engine::Log::line("send error no cloud backend");
    }
    if (analytics) {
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

services::CloudQuery ServerUtils::createTopicQuery() {
    std::string cls = "topic";
    const auto lang = LangUtils::getCurrentLang();
    if (lang == LangUtils::LANGUAGE::KOREA) cls += "Ko";
    if (lang == LangUtils::LANGUAGE::JAPANESE) cls += "Jp";
    services::CloudQuery q(cls);
    q.orderByDescending("version");
    q.equalTo(osName() == "IPhonePlayer" ? "OsIos" : "OsAnd", true);
    return q;
}
