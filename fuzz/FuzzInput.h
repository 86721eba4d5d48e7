#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/Log.h"

// What every target shares: the input as text, and a log that stays quiet so the fuzzer's
// own output can be read.
namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void quietLog() {
    static bool done = [] {
        engine::Log::setQuiet(true);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
