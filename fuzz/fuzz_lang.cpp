// The two tab-separated text formats of the localised files: key-value tables and message
// lists, with their escapes.
#include "FuzzInput.h"
#include "data/LangFile.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string valid = engine::utf8::sanitize(fuzz::text(data, size));
    LangFile::KeyValueResult table = LangFile::parseKeyValues(valid);
    for (const auto& [key, value] : table.table) (void)LangFile::unescape(value);
    std::vector<ShopMsgInfo> messages = LangFile::parseMessages(valid);
    (void)messages;
    return 0;
}
