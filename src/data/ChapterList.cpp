/*
 * Parses the chapter list's JSON through ChapterList's visit; errors reach the caller.
 */
#include "data/ChapterList.h"

#include "engine/data/JsonRecord.h"

ChapterList ChapterList::fromJson(std::string_view text) {
    return engine::readJson<ChapterList>(text);
}
