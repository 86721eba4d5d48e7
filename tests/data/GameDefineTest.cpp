/*
 * Pins the display size, start positions, default language and language order, so that a change to
 * one of them has to be made here as well.
 */
#include "data/GameDefine.h"

#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/DebugDefine.h"

namespace {

using testing_support::DataTestEnv;

TEST(GameDefine, FixedValues) {
    EXPECT_EQ(GameDefine::DISPLAY_WIDTH, 1136);
    EXPECT_EQ(GameDefine::DISPLAY_HEIGHT, 640);
    EXPECT_EQ(GameDefine::GIRL_POSITION_INITIAL, engine::Vec3(-3.3f, 0, 0));
    EXPECT_EQ(GameDefine::SUN_POSITION, engine::Vec3(0, 5, 0));
    EXPECT_EQ(GameDefine::LANG_DEFAULT, LangUtils::LANGUAGE::ENGLISH);
    const std::vector<LangUtils::LANGUAGE> order = {
        LangUtils::LANGUAGE::JAPANESE, LangUtils::LANGUAGE::ENGLISH, LangUtils::LANGUAGE::KOREA,
        LangUtils::LANGUAGE::ZH_CN, LangUtils::LANGUAGE::ZH_TW};
    // Vectors compare element by element, so a changed order fails too.
    EXPECT_EQ(GameDefine::LANG_LIST, order);
    const DebugDefine debug;
    // One switch left on is enough to fail.
    EXPECT_FALSE(debug.DEBUG_SERVER_LINK_OFF || debug.DEBUG_SHORTCUT_ENDING ||
                 debug.DEBUG_SHORTCUT_BOSS || debug.DEBUG_ENEMY_WEAK);
}

}  // namespace
