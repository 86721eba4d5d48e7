/*
 * Sends each line to stderr, an optional file and the registered sinks, whose shared state sits
 * behind one mutex. line() writes to the first two under the lock, then calls the sinks from a
 * snapshot once it is released. The other methods take the same lock to change that state.
 */
#include "engine/device/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    std::ofstream file;
    int nextSinkId = 1;
    std::vector<std::pair<int, std::shared_ptr<const Log::Sink>>> sinks;
};

// Built on the first call, so a line logged during static initialisation finds it ready.
LogState& state() {
    static LogState instance;
    return instance;
}

std::string singleLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

void Log::line(std::string text) {
    text = singleLine(std::move(text));
    LogState& s = state();
    // The shared pointers keep a sink alive through this call even if it is removed meanwhile; it
    // may then still get this line.
    std::vector<std::shared_ptr<const Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.quiet) std::fprintf(stderr, "%s\n", text.c_str());
        // endl flushes, so the line is out of the stream's buffer before a later crash.
        if (s.file.is_open()) s.file << text << std::endl;
        sinks.reserve(s.sinks.size());
        for (const auto& entry : s.sinks) sinks.push_back(entry.second);
    }
    // Outside the lock, so a sink may log or remove itself.
    for (const auto& sink : sinks) (*sink)(text);
}

bool Log::openFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (std::filesystem::is_regular_file(file, ignored)) {
        // Replaces an earlier ".1", so one previous log is kept.
        std::filesystem::rename(file, std::filesystem::path(file) += ".1", ignored);
    }
    LogState& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.file.close();
        s.file.clear();
        s.file.open(file, std::ios::out | std::ios::trunc);
        if (s.file.is_open()) return true;
    }
    // Logged after the lock's scope ends, because line() locks the same non-recursive mutex.
    line("log: cannot write " + file.string());
    return false;
}

void Log::closeFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSinkId++;
    s.sinks.emplace_back(id, std::make_shared<const Sink>(std::move(sink)));
    return id;
}

void Log::removeSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::setQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

}  // namespace engine
