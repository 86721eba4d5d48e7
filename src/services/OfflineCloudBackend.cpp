/*
 * Queues the callback of each call, ignoring the other arguments, and answers it with the same
 * failure from the next poll(), so no callback runs inside the call that passed it.
 */
#include "services/OfflineCloudBackend.h"

namespace services {

void OfflineCloudBackend::save(const std::string&, const std::string&, const nlohmann::json&,
                               Callback done) {
    failLater(std::move(done));
}

void OfflineCloudBackend::find(const CloudQuery&, Callback done) {
    failLater(std::move(done));
}

void OfflineCloudBackend::callFunction(const std::string&, const nlohmann::json&, Callback done) {
    failLater(std::move(done));
}

void OfflineCloudBackend::failLater(Callback done) {
    // An empty std::function would throw when called in poll(), so it is not queued.
    if (done) pending_.push_back(std::move(done));
}

void OfflineCloudBackend::poll() {
    // A callback may call again: those answers wait for the next poll.
    std::vector<Callback> due;
    due.swap(pending_);
    const CloudResult result = CloudResult::failure(NOT_CONFIGURED);
    for (auto& done : due) done(result);
}

}  // namespace services
