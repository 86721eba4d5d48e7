/*
 * Fills the settings from JSON and answers link lookups by tag. Loading replaces the settings as a
 * whole: old values are cleared before parsing, and a failure leaves them empty.
 */
#include "data/GameDefine.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

namespace {

// Lets the record reader fill GameDefine's static settings.
struct SettingsRecord {
    template <class V>
    void visit(V& v) {
        GameDefine::visitSettings(v);
    }
};

// A setting added to visitSettings needs clearing here too, or its old value survives a reload.
void clearSettings() {
    GameDefine::CODE_YOYAKU.clear();
    GameDefine::URL_APP_REVIEW.clear();
    GameDefine::URL_BRELLITH_LANDING.clear();
    GameDefine::URL_BRELLITH_BLOG.clear();
    GameDefine::URL_BRELLITH_POLICY.clear();
    GameDefine::gameId.clear();
    GameDefine::AD_APPID.clear();
    GameDefine::AD_REWARD_CONTINUE.clear();
    GameDefine::AD_REWARD_BONAS.clear();
    GameDefine::URL_OTHER_APPS.clear();
}

}  // namespace

void GameDefine::loadSettings(engine::ResourceStore& resources) {
    auto text = resources.text(SETTINGS_PATH);
    if (!text) {
        engine::Log::line("no settings file, links and advert ids stay empty");
        clearSettings();
        return;
    }
    applySettings(*text);
}

bool GameDefine::applySettings(std::string_view json) {
    // Clearing first keeps a field absent from the new JSON from holding its earlier value.
    clearSettings();
    try {
        SettingsRecord record;
        engine::readJsonFields(engine::parseJson(json), record);
        return true;
    } catch (const engine::JsonError& error) {
        engine::Log::line(std::string("settings file: ") + error.what());
        // The reader may have filled some fields before throwing, so the partial result is
        // dropped.
        clearSettings();
        return false;
    }
}

void GameDefine::reset() {
    clearSettings();
    GIRL_POSITION = GIRL_POSITION_INITIAL;
}

std::string GameDefine::otherAppUrl(const std::string& tag) {
    // find, unlike operator[], adds no entry for an unknown tag; the caller gets an empty string.
    auto it = URL_OTHER_APPS.find(tag);
    return it == URL_OTHER_APPS.end() ? std::string() : it->second;
}
