#pragma once

// Development switches. All off in every build; a developer flips one for a session.
class DebugDefine {
  public:
    bool DEBUG_SERVER_LINK_OFF = false;  // no cloud record, no news
    bool DEBUG_SHORTCUT_ENDING = false;  // the about screen jumps to the ending
    bool DEBUG_SHORTCUT_BOSS = false;    // battles start at the "boss" checkpoint
    bool DEBUG_ENEMY_WEAK = false;       // enemies get a tenth of their life
};
