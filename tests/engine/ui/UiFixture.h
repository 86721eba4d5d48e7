/*
 * Gives the UI tests a ready world and short helpers for stepping, drawing and clicking. Stepping
 * and drawing are separate: frame() advances the world without rendering, and draw() records the
 * current state without advancing time. click() sends press and release straight to the event
 * system, with no frame between them.
 */
#pragma once

#include <gtest/gtest.h>

#include "UiTestRenderer.h"
#include "engine/Engine.h"
#include "engine/TestScreen.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// An engine with the UI and event systems installed, one canvas, the committed fonts and a
// recording renderer; frames run at a fixed step.
class UiTest : public ::testing::Test {
  protected:
    static constexpr float STEP = 1.0f / 60.0f;

    void SetUp() override {
        // The design size is set and both systems are installed before any element is created.
        world.setDesignSize(TEST_DESIGN);
        ui.install();
        events.install();
        canvas = engine::UiBuilder::canvas(world, "Canvas");
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(STEP);
    }
    void draw() {
        renderer.beginFrame(engine::Color::black());
        ui.draw(renderer);
    }
    static engine::Vec2 centreOf(engine::GameObject* obj) {
        engine::DesignRect r = engine::UiFrame::of(*obj).screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    void click(engine::Vec2 p) {
        events.pointerDown(p);
        events.pointerUp(p);
    }
    void click(engine::GameObject* obj) { click(centreOf(obj)); }

    // Members are destroyed in reverse order, so world and fonts outlive the systems built on
    // them.
    engine::Engine world;
    engine::FontLibrary fonts{engine::FontLibrary::folderResolver(BRELLITH_SOURCE_RESOURCES)};
    engine::UiSystem ui{world, fonts};
    engine::EventSystem events{world};
    UiTestRenderer renderer;
    engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
