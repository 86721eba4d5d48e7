#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ShopMsgInfo.h"

// The two tab-separated text formats of the localised files.
class LangFile {
  public:
    using Table = std::map<std::string, std::string>;

    struct KeyValueResult {
        Table table;
        // Set when a key came twice: loading stopped there, keeping the lines before it.
        std::string duplicateKey;
        int duplicateLine = 0;  // 1-based line of the second occurrence
    };

    // One line per entry "key<TAB>text"; lines with fewer than two fields are skipped and
    // fields after the second ignored.
    static KeyValueResult parseKeyValues(std::string_view text);
    // One entry per line "message[<TAB>link]"; a blank line is an empty message.
    static std::vector<ShopMsgInfo> parseMessages(std::string_view text);

    // Lines split at "\n" (a "\r" before it belongs to the break); a final break ends the
    // last line rather than starting an empty one.
    static std::vector<std::string_view> lines(std::string_view text);
    static std::vector<std::string_view> fields(std::string_view line);
    // The two characters backslash and 'n' become a line break.
    static std::string unescape(std::string_view field);
};
