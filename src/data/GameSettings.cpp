/*
 * Fills the link, id and code strings from a JSON resource at start-up. loadSettings fetches the
 * text and hands it to applySettings, which reads the fields through visit. Each path starts from
 * or ends in clearSettings, so values of an earlier load do not linger; GIRL_POSITION is left
 * alone.
 */
#include "data/GameSettings.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

void GameSettings::clearSettings() {
    CODE_YOYAKU.clear();
    URL_APP_REVIEW.clear();
    URL_BRELLITH_LANDING.clear();
    URL_BRELLITH_BLOG.clear();
    URL_BRELLITH_POLICY.clear();
    gameId.clear();
    AD_APPID.clear();
    AD_REWARD_CONTINUE.clear();
    AD_REWARD_BONAS.clear();
    URL_OTHER_APPS.clear();
}

void GameSettings::loadSettings(engine::ResourceStore& resources) {
    auto text = resources.text(SETTINGS_PATH);
    if (!text) {
        engine::Log::line("no settings file, links and advert ids stay empty");
        clearSettings();
        return;
    }
    applySettings(*text);
}

bool GameSettings::applySettings(std::string_view json) {
    clearSettings();
    try {
        engine::readJsonFields(engine::parseJson(json), *this);
        return true;
    } catch (const engine::JsonError& error) {
        // The read may have filled some fields before it threw, hence the second clear.
        engine::Log::line(std::string("settings file: ") + error.what());
        clearSettings();
        return false;
    }
}

std::string GameSettings::otherAppUrl(const std::string& tag) const {
    auto it = URL_OTHER_APPS.find(tag);
    return it == URL_OTHER_APPS.end() ? std::string() : it->second;
}
