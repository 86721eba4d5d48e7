#pragma once

#include <string_view>
#include <vector>

#include "data/ChapterInfo.h"

// Every chapter in play order: the order of chapter select, of the cleared-prefix counts and
// of the cloud record's result string.
struct ChapterList {
    static constexpr const char* RESOURCE_PATH = "Chapter/chapterList";

    std::vector<ChapterInfo> chapterInfoList;

    template <class V>
    void visit(V& v) {
        v("chapterInfoList", chapterInfoList);
    }

    // Throws engine::JsonError on a malformed list.
    static ChapterList fromJson(std::string_view text);
};
