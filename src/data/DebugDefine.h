#pragma once

// Development switches. All off in every build; a developer flips one for a session.
class DebugDefine {
  public:
    static inline bool DEBUG_SERVER_LINK_OFF = false;  // no cloud record, no news
    static inline bool DEBUG_SHORTCUT_ENDING = false;  // the about screen jumps to the ending
    static inline bool DEBUG_SHORTCUT_BOSS = false;    // battles start at the "boss" checkpoint
    static inline bool DEBUG_ENEMY_WEAK = false;       // enemies get a tenth of their life

    static void reset();
};
