/*
 * Runs HTTP requests on a thread of its own and hands the answers back to whoever calls poll. A
 * request moves from submit into incoming_, then to running_ on the worker, and its answer waits
 * in finished_. The mutex guards the two outer queues, while running_ belongs to the worker and
 * needs no lock. An atomic count of requests in flight limits how many submit accepts.
 */
#include "services/HttpWorker.h"

#include <algorithm>

#include "services/HttpTransfer.h"
#include "services/UrlPolicy.h"

namespace services {

namespace {
constexpr int IDLE_WAIT_MS = 1000;
}

// A limit of 0 is raised to 1, so that requests can get through.
HttpWorker::HttpWorker(std::size_t maxInFlight)
    : maxInFlight_(std::max<std::size_t>(1, maxInFlight)) {
    // Thread-safe and reference-counted in the curl we build against.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    // The flag is set before the wake-up so the worker sees it on waking. The thread must be
    // joined before the multi handle it uses is cleaned up.
    stopping_ = true;
    if (multi_) curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

// Returns the reason for a refusal, in which case done is not called, or nothing when the request
// was taken.
std::optional<std::string> HttpWorker::submit(HttpRequest request, Done done) {
    if (std::string why = UrlPolicy::refusal(request.url); !why.empty()) return why;
    if (!multi_) return std::string("the network worker did not start");
    std::size_t now = inFlight_.load();
    do {
        if (now >= maxInFlight_) {
            return "too many requests in flight (" + std::to_string(maxInFlight_) + ")";
        }
    } while (!inFlight_.compare_exchange_weak(now, now + 1));
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), std::move(done));
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
    }
    // Without the wake-up a new request could wait out the worker's idle sleep, up to a second.
    curl_multi_wakeup(multi_);
    return std::nullopt;
}

void HttpWorker::poll() {
    std::vector<std::pair<Done, HttpResponse>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    // The callbacks run with the lock released, so one may submit another request.
    for (auto& [done, response] : ready) {
        if (done) done(std::move(response));
    }
}

void HttpWorker::run() {
    while (!stopping_) {
        adoptIncoming();
        int running = 0;
        curl_multi_perform(multi_, &running);
        collectFinished();
        curl_multi_poll(multi_, nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
    dropAll();
}

void HttpWorker::adoptIncoming() {
    std::deque<std::unique_ptr<HttpTransfer>> taken;
    {
        std::lock_guard lock(mutex_);
        taken.swap(incoming_);
    }
    for (auto& transfer : taken) {
        // A request that cannot start is answered through finished_ like the others, so its
        // callback still comes from poll.
        if (!transfer->ready() || curl_multi_add_handle(multi_, transfer->handle()) != CURLM_OK) {
            HttpResponse failed;
            failed.error = "could not start the request";
            std::lock_guard lock(mutex_);
            finished_.emplace_back(transfer->takeDone(), std::move(failed));
            --inFlight_;
            continue;
        }
        running_.push_back(std::move(transfer));
    }
}

void HttpWorker::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(running_.begin(), running_.end(),
                               [&](const auto& t) { return t->handle() == msg->easy_handle; });
        if (it == running_.end()) continue;
        // Read before the handle is removed, because removal makes curl's message invalid.
        CURLcode result = msg->data.result;
        curl_multi_remove_handle(multi_, (*it)->handle());
        HttpResponse response = (*it)->finish(result);
        {
            std::lock_guard lock(mutex_);
            finished_.emplace_back((*it)->takeDone(), std::move(response));
        }
        running_.erase(it);
        // The slot is freed once the answer is queued, not when poll delivers it.
        --inFlight_;
    }
}

// Runs on the worker as it ends. Handles leave the multi handle before their transfers are
// destroyed, and callbacks not yet delivered are dropped without being called.
void HttpWorker::dropAll() {
    for (auto& transfer : running_) curl_multi_remove_handle(multi_, transfer->handle());
    running_.clear();
    std::lock_guard lock(mutex_);
    incoming_.clear();
    finished_.clear();
}

}  // namespace services
