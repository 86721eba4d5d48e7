/*
 * Turns every switch off again, matching the defaults in the class.
 */
#include "data/DebugDefine.h"

void DebugDefine::reset() {
    DEBUG_SERVER_LINK_OFF = false;
    DEBUG_SHORTCUT_ENDING = false;
    DEBUG_SHORTCUT_BOSS = false;
    DEBUG_ENEMY_WEAK = false;
}
