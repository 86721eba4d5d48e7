#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "services/Adverts.h"
#include "services/RewardedVideo.h"

// The rewarded video a screen shows (a gift, a continue), with the screen's handlers for each
// of its events set on it; null, and one log line naming `what`, when there are no adverts.
template <class Screen>
services::RewardedVideo* connectRewardedVideo(engine::Engine& engine, Screen& screen,
                                              const std::string& what) {
    auto* adverts = engine.services().find<services::Adverts>();
    services::RewardedVideo* video = adverts ? &adverts->rewardedVideo() : nullptr;
    if (!video) {
        engine::Log::line("no adverts for the " + what + " video");
        return nullptr;
    }
    Screen* s = &screen;
    services::RewardedVideo::Handlers h;
    h.loaded = [s] { s->HandleRewardBasedVideoLoaded(); };
    h.failedToLoad = [s](const std::string& m) { s->HandleRewardBasedVideoFailedToLoad(m); };
    h.opening = [s] { s->HandleRewardBasedVideoOpened(); };
    h.started = [s] { s->HandleRewardBasedVideoStarted(); };
    h.rewarded = [s](double a, const std::string& t) { s->HandleRewardBasedVideoRewarded(a, t); };
    h.closed = [s] { s->HandleRewardBasedVideoClosed(); };
    h.leftApplication = [s] { s->HandleRewardBasedVideoLeftApplication(); };
    video->setHandlers(std::move(h));
    return video;
}
