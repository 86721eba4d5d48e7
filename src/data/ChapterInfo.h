#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/EventInfo.h"

// A chapter: the list holds its labels and pictures, the chapter file its stage and timeline.
struct ChapterInfo {
    std::string chapterId;
    std::string no;     // localisation key of the number label
    std::string title;  // localisation key of the title
    std::string thumbnail;
    std::string thumbnailWhite;  // carried; the white picture is derived from thumbnail
    std::string stageGround;
    std::string bgmStage01;
    std::string bgmBoss01;
    std::string bgmBoss02;
    std::vector<EventInfo> eventInfoList;

    template <class V>
    void visit(V& v) {
        v("chapterId", chapterId);
        v("no", no);
        v("title", title);
        v("thumbnail", thumbnail);
        v("thumbnailWhite", thumbnailWhite);
        v("stageGround", stageGround);
        v("bgmStage01", bgmStage01);
        v("bgmBoss01", bgmBoss01);
        v("bgmBoss02", bgmBoss02);
        v("eventInfoList", eventInfoList);
    }

    // The chapter file at "Chapter/" + id. Throws engine::JsonError on a malformed file.
    static std::string resourcePath(const std::string& chapterId);
    static ChapterInfo fromJson(std::string_view text);
};
