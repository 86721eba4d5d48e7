// A replay file: whatever it holds, reading it either fails with a line or gives a recording
// that writes back to a file that reads the same.
#include <cstdlib>

#include "FuzzInput.h"
#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string error;
    auto parsed = ReplayFile::parse(std::string(fuzz::text(data, size)), error);
    if (!parsed) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string saved = parsed->toJson();
    auto again = ReplayFile::parse(saved, error);
    if (!again || again->toJson() != saved) std::abort();
    return 0;
}
