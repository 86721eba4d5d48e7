/*
 * Brings up SDL video, a window and optional gamepads, then drives the engine from one loop. Each
 * pass of run() drains the events through pump(), which shows them first to the lifecycle, then to
 * the fullscreen shortcut and last to the input translator. The pass then waits if suspended, or
 * else runs frames and sleeps in pace(). frameDelta() and pace() share frameStart_, so the delta
 * must be taken before the sleep is worked out.
 */
#include "engine/platform/SdlApp.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

std::unique_ptr<SdlApp> SdlApp::open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::line(std::string("no video: ") + SDL_GetError());
        return nullptr;
    }
    int width = options.width > 0 ? options.width : options.design.width;
    int height = options.height > 0 ? options.height : options.design.height;
    auto window = SdlWindow::create(options.title, width, height, options.fullscreen);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Pads are a bonus: without the subsystem the game plays by touch, mouse and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::line(std::string("no gamepads: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlApp>(new SdlApp(std::move(window), options.design));
}

SdlApp::SdlApp(std::unique_ptr<SdlWindow> window, DesignSize design)
    : window_(std::move(window)), design_(design) {
    int w = 0, h = 0;
    window_->size(w, h);
    translator_.setDesignSize(design_);
    translator_.setWindowSize(w, h);
    // Desktop SDL starts with text input on; only a focused text field wants the IME.
    SDL_StopTextInput();
}

SdlApp::~SdlApp() {
    // Order matters: pads close while their subsystem is still up, and the window is reset by hand
    // because as a member it would otherwise outlive the video subsystem.
    translator_.pads().closeAll();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<SdlRenderer> SdlApp::createRenderer() {
    auto r = SdlRenderer::create(window_->sdl());
    if (r) {
        r->setDesignSize(design_);
        vsync_ = r->vsync();
        Log::line("renderer " + r->driverName() + (vsync_ ? " with vsync" : " without vsync"));
    }
    return r;
}

void SdlApp::connectTextInput(Engine& engine) {
    Input* input = engine.services().find<Input>();
    // This runs on every pump, so the handler is set again only when the engine offers a different
    // Input.
    if (!input || input == textInputFor_) return;
    textInputFor_ = input;
    input->setTextInputHandler([this](bool active, DesignRect area) {
        if (!active) {
            SDL_StopTextInput();
            return;
        }
        // The area comes in design pixels and is scaled to the window as it is now: at scale 0.5 a
        // field 200 wide becomes 100.
        const Letterbox& box = translator_.letterbox();
        Vec2 a = box.toOutput({area.x, area.y});
        SDL_Rect r{static_cast<int>(a.x), static_cast<int>(a.y),
                   static_cast<int>(area.w * box.scale()), static_cast<int>(area.h * box.scale())};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
    });
}

bool SdlApp::fullscreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    SDL_Keycode k = e.key.keysym.sym;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (k != SDLK_F11 && !(alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) return false;
    // Repeats and releases are swallowed too but do not toggle, so holding F11 switches once.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) window_->toggleFullscreen();
    return true;  // never seen as Enter by the game
}

void SdlApp::suspendChanged(Engine& engine, bool suspended) {
    AudioSystem* audio = engine.services().find<AudioSystem>();
    if (suspended) {
        Log::line("suspended");
        if (audio) audio->pauseAll();
        if (onSuspend_) onSuspend_();
    } else {
        Log::line("resumed");
        if (audio) audio->resumeAll();
        clockRunning_ = false;  // the time away is not a frame
        if (onResume_) onResume_();
    }
}

bool SdlApp::pump(Engine& engine) {
    connectTextInput(engine);
    Input* input = engine.services().find<Input>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (lifecycle_.handle(e)) {
            case AppLifecycle::Change::Quit:
                // Quit does not go through suspendChanged(), so the hook is called here. Events
                // still queued are left unhandled.
                if (onSuspend_) onSuspend_();
                return false;
            case AppLifecycle::Change::Suspended:
                suspendChanged(engine, true);
                break;
            case AppLifecycle::Change::Resumed:
                suspendChanged(engine, false);
                break;
            case AppLifecycle::Change::None:
                break;
        }
        if (fullscreenKey(e)) continue;
        if (input) {
            translator_.handle(e, *input);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            translator_.setWindowSize(e.window.data1, e.window.data2);
        }
    }
    return true;
}

float SdlApp::frameDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    // The first frame after a start or a resume has no earlier mark to measure from and counts as
    // 1/60 s.
    float dt = clockRunning_
                   ? static_cast<float>(static_cast<double>(now - frameStart_) /
                                        static_cast<double>(SDL_GetPerformanceFrequency()))
                   : 1.0f / 60.0f;
    frameStart_ = now;
    clockRunning_ = true;
    return fixedStep_ > 0 ? fixedStep_ : dt;
}

void SdlApp::steadyFrames(Engine& engine) {
    constexpr int MAX_CATCH_UP = 4;
    // With a step of 1/60 s a frame runs once the debt exceeds 12.5 ms. A debt of 13 ms runs one
    // and leaves about -3.7 ms, which delays the next and keeps the average rate.
    steadyDebt_ += frameDelta();
    int ran = 0;
    // A frame a little early rather than none and then two: the pacer's sleeps are whole
    // milliseconds.
    while (steadyDebt_ > steadyStep_ * 0.75 && ran < MAX_CATCH_UP) {
        engine.frame(steadyStep_);
        steadyDebt_ -= steadyStep_;
        ++ran;
    }
    // After four frames the rest is dropped: a debt of ten steps leaves six, which become 0. A
    // negative debt is kept, being time already played in advance.
    if (ran == MAX_CATCH_UP) steadyDebt_ = std::min(steadyDebt_, 0.0);  // a stall is not made up
}

void SdlApp::pace() {
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    double sleep = FramePacer(vsync_).sleepFor(elapsed);
    // SDL_Delay takes whole milliseconds, so 5.7 ms is cut to 5.
    if (sleep > 0.001) SDL_Delay(static_cast<Uint32>(sleep * 1000.0));
}

int SdlApp::run(Engine& engine, const std::function<bool()>& keepGoing) {
    clockRunning_ = false;
    while (!lifecycle_.quitting() && (!keepGoing || keepGoing())) {
        if (!pump(engine)) break;
        if (lifecycle_.suspended()) {
            // The null event leaves whatever arrives in the queue for the next pump(). The timeout
            // lets keepGoing be asked again even when no event comes.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        if (steadyStep_ > 0) {
            steadyFrames(engine);
        } else {
            engine.frame(frameDelta());
        }
        pace();
    }
    return 0;
}

void SdlApp::runFrames(Engine& engine, int frames, float dt) {
    float before = fixedStep_;
    fixedStep_ = dt;
    // A negative count becomes 0, since the unsigned cast would wrap it to a huge target. With 100
    // frames done and 30 asked for, the loop ends at 130.
    uint64_t until = engine.time().frameCount() + static_cast<uint64_t>(frames > 0 ? frames : 0);
    run(engine, [&] { return engine.time().frameCount() < until; });
    fixedStep_ = before;
}

int SdlApp::screenshotAfter(Engine& engine, float seconds, const std::filesystem::path& png) {
    // At least one frame runs before the capture: 0.5 s gives 30 frames, while 0.004 s rounds to 0
    // and is raised to 1.
    runFrames(engine, std::max(1, static_cast<int>(std::lround(seconds * 60.0f))));
    if (lifecycle_.quitting()) return 1;
    Renderer* r = engine.services().find<Renderer>();
    if (!r || !r->capture(png)) {
        Log::line("screenshot not written: " + png.string());
        return 1;
    }
    Log::line("screenshot " + png.string());
    return 0;
}

}  // namespace engine
