#pragma once

#include <string>
#include <vector>

#include "data/LangUtils.h"
#include "engine/Math.h"

// The game's fixed numbers and names. The settings of the build and where the girl stands are
// in GameSettings.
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
};
