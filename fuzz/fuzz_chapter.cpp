// The chapter file as the game reads it: made valid UTF-8, parsed, and its events read.
// A malformed file is a JsonError; anything else escaping, or a sanitizer report, is a finding.
#include "FuzzInput.h"
#include "data/ChapterInfo.h"
#include "engine/data/JsonError.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string valid = engine::utf8::sanitize(fuzz::text(data, size));
    try {
        ChapterInfo info = ChapterInfo::fromJson(valid);
        (void)info;
    } catch (const engine::JsonError&) {
    }
    return 0;
}
