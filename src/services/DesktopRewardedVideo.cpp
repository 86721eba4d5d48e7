/*
 * Plays the part of a rewarded video with two countdowns, one for loading and one for watching,
 * both driven by poll. A load that succeeds permits one show, which puts up the panel and uses the
 * load up. What happens along the way is queued as events, and poll hands them to the handlers
 * after moving the timers. Closing, whether by the button or by time running out, goes through
 * closePanel.
 */
#include "services/DesktopRewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/device/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using engine::UiBuilder;
using engine::UiPlace;

namespace services {

// The file is content: a number too big for a float (1e300) is refused, not cast.
DesktopRewardedVideo::Settings DesktopRewardedVideo::settingsFrom(const nlohmann::json& settings) {
    Settings s;
    engine::FieldReader fields(settings, "settings");
    fields.read("ADVERT_LOAD_SECONDS", s.loadSeconds);
    fields.read("ADVERT_VIDEO_SECONDS", s.videoSeconds);
    fields.read("ADVERT_LOAD_FAILS", s.loadFails);
    return s;
}

// Only starts the timer; poll finishes the load. Calling it again while loading starts the wait
// over.
void DesktopRewardedVideo::load(const std::string& unitId) {
    engine::Log::line("rewarded video: loading " + unitId);
    loading_ = true;
    loadLeft_ = settings_.loadSeconds;
}

void DesktopRewardedVideo::show() {
    if (!loaded_ || showing_) {
        engine::Log::line("rewarded video: nothing loaded to show");
        return;
    }
    // The load is spent here, so another show needs a new load first.
    loaded_ = false;
    showing_ = true;
    watchLeft_ = settings_.videoSeconds;
    buildPanel();
    later([](const Handlers& h) {
        if (h.opening) h.opening();
    });
    later([](const Handlers& h) {
        if (h.started) h.started();
    });
}

// An event receives the handlers when it is delivered, not when it is queued, so handlers replaced
// in between are the ones called.
void DesktopRewardedVideo::later(std::function<void(const Handlers&)> event) {
    events_.push_back(std::move(event));
}

void DesktopRewardedVideo::poll(float realDt) {
    // With 0.5 s to load and polls of 0.2 s, the time left goes 0.3, 0.1, then below zero, so the
    // third poll ends the load.
    if (loading_ && (loadLeft_ -= realDt) <= 0) {
        loading_ = false;
        loaded_ = !settings_.loadFails;
        if (loaded_) {
            later([](const Handlers& h) {
                if (h.loaded) h.loaded();
            });
        } else {
            later([](const Handlers& h) {
                if (h.failedToLoad) h.failedToLoad("no video to show (desktop adverts)");
            });
        }
    }
    if (showing_) {
        // The panel is held weakly and checked before the countdown text is touched, since that
        // text is a bare pointer into the panel.
        if (panel_.expired()) {
            showing_ = false;  // the scene went away under it
        } else if ((watchLeft_ -= realDt) <= 0) {
            closePanel(true);
        } else {
            updateCountdown();
        }
    }
    // Each event leaves the queue before it runs, so a handler may queue more. Those are delivered
    // in this same loop, after the handler has returned.
    while (!events_.empty()) {
        auto event = std::move(events_.front());
        events_.pop_front();
        Handlers copy = handlers_;  // a handler may clear them
        event(copy);
    }
}

void DesktopRewardedVideo::buildPanel() {
    engine::GameObject* canvas = UiBuilder::canvas(engine_, PANEL_NAME, PANEL_SORT_ORDER);
    panel_ = canvas->shared_from_this();
    // The dim catches every press, so nothing under the advert can be touched.
    UiBuilder::image(canvas, "Dim", UiPlace::fill(), {0, 0, 0, 0.92f});
    engine::GameObject* box = UiBuilder::element(canvas, "Panel", UiPlace::at({0, 0}, {640, 360}));
    UiBuilder::image(box, "Back", UiPlace::fill(), UiBuilder::PANEL);
    UiBuilder::text(box, "Title", UiPlace::at({0, 110}, {560, 60}), "Advert", 40);
    countdown_ = UiBuilder::text(box, "Countdown", UiPlace::at({0, 10}, {560, 60}), "", 28);
    engine::Button* close =
        UiBuilder::button(box, "Close", UiPlace::at({0, -110}, {220, 64}), "Close");
    close->addListener([this] {
        // A press that arrives after the panel has been closed must not queue a second closed
        // event.
        if (showing_) closePanel(false);
    });
    updateCountdown();
}

void DesktopRewardedVideo::updateCountdown() {
    if (!countdown_) return;
    // The length comes from the settings file; a huge one would overflow the int.
    constexpr float LONGEST_SHOWN = 86400.0f;
    // Rounding up keeps the last second visible: 4.2 s left shows as 5, and 0.3 s as 1.
    int left = static_cast<int>(std::ceil(std::clamp(watchLeft_, 0.0f, LONGEST_SHOWN)));
    countdown_->setText("Reward in " + std::to_string(left) + " s");
}

// The text pointer is dropped before the panel it belongs to is destroyed. When the video was
// watched to the end, the reward is queued ahead of closed, so a handler for closed can already
// know of it.
void DesktopRewardedVideo::closePanel(bool rewarded) {
    showing_ = false;
    countdown_ = nullptr;
    if (auto life = panel_.lock()) {
        engine_.destroy(static_cast<engine::GameObject*>(life.get()));
    }
    panel_.reset();
    if (rewarded) {
        later([](const Handlers& h) {
            if (h.rewarded) h.rewarded(1, "continue");
        });
    }
    later([](const Handlers& h) {
        if (h.closed) h.closed();
    });
}

}  // namespace services
