#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/ScreenFlowFixture.h"

// The screens after the last chapter, headless: scene time is counted from the screen's
// first frame, so the timelines' times can be checked as written.
class StoryEnd : public ScreenFlow {
  protected:
    int frames = 0;

    void openStory(const std::string& scene, bool hard = false) {
        rt->gameState().gameManager().load();
        rt->gameState().gameManager().modeHard = hard;
        lines.clear();
        rt->engine().loadSceneNow(scene);
        frames = 0;
    }
    // On to just after time t of the current screen.
    void at(float t) {
        int target = static_cast<int>((t + 0.05f) / STEP) + 1;
        for (; frames < target; ++frames) rt->engine().frame(STEP);
    }
    // Frames until the scene is current; false if it is not within max seconds.
    bool runUntil(const std::string& scene, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += STEP) {
            if (rt->engine().sceneName() == scene) return true;
            rt->engine().frame(STEP);
        }
        return rt->engine().sceneName() == scene;
    }
    // The pose a holder shows: the name of its one active child, or "" for none or several.
    static std::string shownChild(engine::GameObject* holder) {
        std::string name;
        int active = 0;
        for (engine::Transform* child : holder->transform().children()) {
            if (!child->gameObject()->activeSelf()) continue;
            name = child->gameObject()->name();
            ++active;
        }
        return active == 1 ? name : std::string();
    }
    std::vector<std::string> loads() const {
        std::vector<std::string> out;
        for (const auto& l : events("load")) out.push_back(l["name"].get<std::string>());
        return out;
    }
};
