#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/SdlInputTranslator.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine;
class Input;
class SdlRenderer;
class SdlWindow;

// The desktop / phone front end: SDL video, the game's window and the frame loop. The
// engine's services are looked up each frame: Input gets the window's events, the
// AudioSystem pauses in the background, the Renderer makes the screenshot.
//
// Keys: F11 or Alt+Enter toggle fullscreen. The game's time stops (no frames) while the
// window is minimised or the app is in the background, and the frame clock restarts on
// return, so no leap follows. onSuspend runs on going to the background and on quit.
class SdlApp {
  public:
    struct Options {
        std::string title;          // the window's caption
        DesignSize design;          // what touches map into and the renderer draws in
        int width = 0, height = 0;  // the window at start; 0: the design size
        bool fullscreen = false;
    };

    // Null and a log line without a display.
    static std::unique_ptr<SdlApp> open(const Options& options);
    static std::unique_ptr<SdlApp> open() { return open(Options()); }
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // The window's renderer (accelerated + vsync, else software). Destroy it before the
    // app; one per app.
    std::unique_ptr<SdlRenderer> createRenderer();
    SdlWindow& window() { return *window_; }

    // Runs frames while keepGoing() says so and nobody closed the window. Returns 0.
    int run(Engine& engine, const std::function<bool()>& keepGoing);
    // `frames` frames, each advancing the game by exactly `dt` (still paced and shown).
    void runFrames(Engine& engine, int frames, float dt = 1.0f / 60.0f);
    // Verification: `seconds` of frames at 60 fps, then the last frame to a PNG.
    // 0 when written, 1 when not (or the window was closed first).
    int screenshotAfter(Engine& engine, float seconds, const std::filesystem::path& png);

    // Frame length: 0 measures real time (normal play); > 0 advances each frame by it.
    void setFixedStep(float dt) { fixedStep_ = dt; }
    // Every frame advances the game by exactly dt and as many run as real time allows: none
    // on a display faster than 1/dt, several (at most 4) to catch up. For a run that is
    // recorded, whose frames must mean the same time wherever they are played again.
    void setSteadyStep(float dt) {
        steadyStep_ = dt;
        steadyDebt_ = 0;
    }
    void setOnSuspend(std::function<void()> f) { onSuspend_ = std::move(f); }
    void setOnResume(std::function<void()> f) { onResume_ = std::move(f); }
    bool quitRequested() const { return lifecycle_.quitting(); }

  private:
    SdlApp(std::unique_ptr<SdlWindow> window, DesignSize design);
    // False once the app should quit.
    bool pump(Engine& engine);
    bool fullscreenKey(const SDL_Event& e);
    void suspendChanged(Engine& engine, bool suspended);
    void connectTextInput(Engine& engine);
    float frameDelta();
    void steadyFrames(Engine& engine);
    void pace();

    std::unique_ptr<SdlWindow> window_;
    DesignSize design_;
    bool vsync_ = false;
    SdlInputTranslator translator_;
    AppLifecycle lifecycle_;
    float fixedStep_ = 0;
    float steadyStep_ = 0;
    double steadyDebt_ = 0;  // real seconds not yet played
    uint64_t frameStart_ = 0;
    bool clockRunning_ = false;
    const Input* textInputFor_ = nullptr;
    std::function<void()> onSuspend_, onResume_;
};

}  // namespace engine
