/*
 * Builds a chapter's resource path and parses its JSON text through ChapterInfo's visit.
 */
#include "data/ChapterInfo.h"

#include "engine/data/JsonRecord.h"

std::string ChapterInfo::resourcePath(const std::string& chapterId) {
    return "Chapter/" + chapterId;
}

ChapterInfo ChapterInfo::fromJson(std::string_view text) {
    return engine::readJson<ChapterInfo>(text);
}
