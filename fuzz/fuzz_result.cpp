// The stored play result string: whatever it holds, reading it either fails or gives a
// record that writes back to a string that reads the same.
#include <cstdlib>

#include "FuzzInput.h"
#include "data/TrophyUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string result(fuzz::text(data, size));
    auto parsed = TrophyUtils::loadGamePlay(result);
    if (!parsed) return 0;
    std::string saved = TrophyUtils::toSaveString(*parsed);
    auto again = TrophyUtils::loadGamePlay(saved);
    if (!again || TrophyUtils::toSaveString(*again) != saved) std::abort();
    return 0;
}
