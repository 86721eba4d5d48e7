#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/GameDefine.h"
#include "engine/Math.h"

namespace engine {
class ResourceStore;
}

// The values of this build that are not code (links, advert ids, the built-in present code),
// read at start-up from the settings resource, and where the girl stands, which the battle
// writes at every start.
class GameSettings {
  public:
    static constexpr const char* SETTINGS_PATH = "settings";

    // Overwritten with the girl's real position at every battle start.
    engine::Vec3 GIRL_POSITION = GameDefine::GIRL_POSITION_INITIAL;

    // Empty until loadSettings.
    std::string CODE_YOYAKU;
    std::string URL_APP_REVIEW;
    std::string URL_BRELLITH_LANDING;
    std::string URL_BRELLITH_BLOG;
    std::string URL_BRELLITH_POLICY;
    std::string gameId;
    std::string AD_APPID;
    std::string AD_REWARD_CONTINUE;
    std::string AD_REWARD_BONAS;
    // The makers' other apps by the news screen's button tag.
    std::map<std::string, std::string> URL_OTHER_APPS;

    // Reads the settings resource; a missing or malformed one logs a line and leaves the
    // settings empty.
    void loadSettings(engine::ResourceStore& resources);
    bool applySettings(std::string_view json);

    // The link of an other-app button tag, or "" for a tag that names none.
    std::string otherAppUrl(const std::string& tag) const;

    template <class V>
    void visit(V& v) {
        v("CODE_YOYAKU", CODE_YOYAKU);
        v("URL_APP_REVIEW", URL_APP_REVIEW);
        v("URL_BRELLITH_LANDING", URL_BRELLITH_LANDING);
        v("URL_BRELLITH_BLOG", URL_BRELLITH_BLOG);
        v("URL_BRELLITH_POLICY", URL_BRELLITH_POLICY);
        v("gameId", gameId);
        v("AD_APPID", AD_APPID);
        v("AD_REWARD_CONTINUE", AD_REWARD_CONTINUE);
        v("AD_REWARD_BONAS", AD_REWARD_BONAS);
        v("URL_OTHER_APPS", URL_OTHER_APPS);
    }

  private:
    void clearSettings();
};
