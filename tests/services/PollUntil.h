#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "services/ParseClient.h"

// Polls the client as a frame loop would (every 2 ms) until the condition holds or the time
// is up; answers whether it held. Bounded, so a lost answer fails the test instead of hanging.
inline bool pollUntil(services::ParseClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        client.poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
