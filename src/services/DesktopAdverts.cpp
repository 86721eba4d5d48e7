/*
 * Queues initialisation callbacks for the next poll, which answers them with success and then
 * advances the video.
 */
#include "services/DesktopAdverts.h"

#include "engine/device/Log.h"

namespace services {

void DesktopAdverts::initialize(const std::string& appId, std::function<void(bool ok)> done) {
    engine::Log::line("adverts: desktop stand-in for " + appId);
    if (done) initDone_.push_back(std::move(done));
}

void DesktopAdverts::poll(float realDt) {
    std::vector<std::function<void(bool)>> due;
    // Emptying the queue first lets a callback call initialize again without changing the list
    // being walked.
    due.swap(initDone_);
    for (auto& done : due) done(true);
    video_.poll(realDt);
}

}  // namespace services
