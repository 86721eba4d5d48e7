#pragma once

#include <string>
#include <vector>

#include "engine/render/DesignSize.h"

// What the engine is told about the game's screen at start-up: the window's caption, the
// design resolution (GameDefine's display size) and the sorting layers, back to front.
class GameScreen {
  public:
    static inline const std::string TITLE = "Brellith";

    static engine::DesignSize designSize();
    static std::vector<std::string> sortingLayers();
};
