/*
 * Registers a log sink that stores lines in memory and removes it on destruction, so tests can
 * check what was logged.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/Log.h"

namespace testing_support {

// Collects the log lines written while it lives, with stderr muted.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::setQuiet(true);
        // The sink holds this object's address, which is why copying is deleted and the destructor
        // must unregister it.
        id_ = engine::Log::addSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() {
        engine::Log::removeSink(id_);
        engine::Log::setQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Counts lines containing the text, so two matches in one line add one.
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(part) != std::string::npos;
        return n;
    }
    void clear() { lines_.clear(); }

  private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
