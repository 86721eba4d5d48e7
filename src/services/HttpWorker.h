#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/HttpRequest.h"
#include "services/HttpResponse.h"

namespace services {

class HttpTransfer;

// Runs HTTP requests on its own thread, all in flight at once (curl multi), at most
// `maxInFlight` of them; never retries. Completions wait in a queue until the owner's poll(),
// which runs them on the owner's thread. Destroying the worker drops what has not completed.
class HttpWorker {
  public:
    using Done = std::function<void(HttpResponse)>;

    explicit HttpWorker(std::size_t maxInFlight);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Nothing when accepted; otherwise why not (the address is refused, too many in flight).
    // A refused request never reaches the network and `done` is not kept.
    std::optional<std::string> submit(HttpRequest request, Done done);

    // Runs the callbacks of every request finished since the last call, in finishing order.
    void poll();

    std::size_t inFlight() const { return inFlight_.load(); }

  private:
    void run();
    void adoptIncoming();
    void collectFinished();
    void dropAll();

    const std::size_t maxInFlight_;
    CURLM* multi_ = nullptr;
    std::atomic<std::size_t> inFlight_{0};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::deque<std::unique_ptr<HttpTransfer>> incoming_;
    std::vector<std::pair<Done, HttpResponse>> finished_;
    std::vector<std::unique_ptr<HttpTransfer>> running_;  // worker thread only
    std::thread thread_;
};

}  // namespace services
