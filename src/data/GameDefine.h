#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/LangUtils.h"
#include "engine/Math.h"

namespace engine {
class ResourceStore;
}

// The game's fixed numbers and names, and the settings read at start-up from the settings
// resource (links, advert ids, the built-in present code): values of this build, not code.
class GameDefine {
  public:
    static constexpr float DISPLAY_WIDTH = 1136;
    static constexpr float DISPLAY_HEIGHT = 640;

    static inline const std::string TAG_ENEMY = "Enemy";
    static inline const std::string TAG_NONE = "None";
    static inline const std::string TAG_GIRL = "Girl";
    // What a collider may be; templates name what it is and what it touches. Creatures pair
    // with the light and the girl, the light with both: nothing else ever meets.
    static inline const std::vector<std::string> COLLISION_CATEGORIES = {"enemy", "light", "girl"};

    static constexpr engine::Vec3 GIRL_POSITION_INITIAL{-3.3f, 0, 0};
    // Overwritten with the girl's real position at every battle start.
    static inline engine::Vec3 GIRL_POSITION = GIRL_POSITION_INITIAL;
    static constexpr engine::Vec3 SUN_POSITION{0, 5, 0};

    static inline const std::string LIGHT_NORMAL = "LightNormal";
    static inline const std::string LIGHT_CROSS = "LightCross";
    static inline const std::string LIGHT_3WAY = "Light3way";
    static inline const std::string LIGHT_SIGNAL = "LightSignal";
    static inline const std::string LIGHT_FLARE = "LightFlare";

    static constexpr int MONEY_MAX = 999999;
    static constexpr int CONTINUE_MAX = 999;
    static constexpr int CONTINUE_FIRST_CNT = 2;
    static constexpr int CONTINUE_DEFAULT_CNT = 0;

    static constexpr float GIRL_DANGER_MAX = 5;
    static constexpr float EVENT_SPEED_NORMAL = 1;
    static constexpr float EVENT_SPEED_QUICK = 25;

    static constexpr int REWARD_CONTINUE_MAX = 10;
    static constexpr int REWARD_CONTINUE_ALTAD_MAX = 0;

    static constexpr int REWARD_BONAS_HOURS = 10;
    static constexpr int REWARD_GIFT_DAYS = 1;
    static constexpr int REWARD_GIFT_DAY_MAX = 5;
    static constexpr int REWARD_GIFT_ORB_MIN = 50;
    static constexpr int REWARD_GIFT_ORB_MAX = 200;

    static constexpr bool CONFIG_MENU_SHOW = true;
    static constexpr bool CONFIG_LANG_SHOW = true;

    static constexpr LangUtils::LANGUAGE LANG_DEFAULT = LangUtils::LANGUAGE::ENGLISH;
    static constexpr bool LANG_TERMINAL_INIT = true;
    static inline const std::vector<LangUtils::LANGUAGE> LANG_LIST = {
        LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::KOREA,
        LangUtils::LANGUAGE::ZH_CN, LangUtils::LANGUAGE::ZH_TW};

    // Event kinds by name; the chapter files use the numbers of EventInfo::Type.
    static inline const std::string EVENT_TYPE_ENEMY = "Enemy";
    static inline const std::string EVENT_TYPE_STORY = "Story";
    static inline const std::string EVENT_TYPE_TRIGGER = "Trigger";

    // Settings, empty until loadSettings.
    static inline std::string CODE_YOYAKU;
    static inline std::string URL_APP_REVIEW;
    static inline std::string URL_BRELLITH_LANDING;
    static inline std::string URL_BRELLITH_BLOG;
    static inline std::string URL_BRELLITH_POLICY;
    static inline std::string gameId;
    static inline std::string AD_APPID;
    static inline std::string AD_REWARD_CONTINUE;
    static inline std::string AD_REWARD_BONAS;
    // The makers' other apps by the news screen's button tag.
    static inline std::map<std::string, std::string> URL_OTHER_APPS;

    static constexpr const char* SETTINGS_PATH = "settings";

    // Reads the settings resource; a missing or malformed one logs a line and leaves the
    // settings empty.
    static void loadSettings(engine::ResourceStore& resources);
    static bool applySettings(std::string_view json);
    // Back to the state before start-up: settings empty, the girl at her initial position.
    static void reset();

    // The link of an other-app button tag, or "" for a tag that names none.
    static std::string otherAppUrl(const std::string& tag);

    template <class V>
    static void visitSettings(V& v) {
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
};
