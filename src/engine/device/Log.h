#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The platform log: plain lines, no levels. Every line goes to stderr (unless quiet), to the
// log file once one is open, and to every attached sink (the headless trace records them).
// This is the one process-wide service; it is safe to call from any thread.
class Log {
  public:
    using Sink = std::function<void(const std::string&)>;

    // One call is one line: line breaks inside the text become spaces.
    static void line(std::string text);

    // Starts writing to the file (created with its folder if missing). The previous run's log
    // is kept beside it as "<file>.1", so a crash can be read after the next start.
    static bool openFile(const std::filesystem::path& file);
    static void closeFile();

    static int addSink(Sink sink);
    static void removeSink(int id);

    // Mutes stderr (tests); the file and the sinks still get every line.
    static void setQuiet(bool quiet);
};

}  // namespace engine
