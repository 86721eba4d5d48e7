/*
 * Loads the collection screens' lists from resources. Each JSON list goes through the shared read
 * template, which turns a missing or malformed resource into a default-constructed value; the
 * bestiary texts are key-value files and take their own path in bookTexts. Nothing is cached, so
 * each call reads and parses again.
 */
#include "data/CollectionLists.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

std::string CollectionLists::libraryPath(LangUtils::LANGUAGE lang) {
    return "Library/" + LangUtils::getLangFileName(lang);
}

std::string CollectionLists::trophyPath(LangUtils::LANGUAGE lang) {
    return "Trophy/" + LangUtils::getLangFileName(lang);
}

std::string CollectionLists::bookTextPath(LangUtils::LANGUAGE lang) {
    return "Lang/Book/" + LangUtils::getLangFileName(lang);
}

// Private and defined here, so it can be instantiated only where this definition is visible, as in
// the calls below.
template <class T>
T CollectionLists::read(const std::string& path) const {
    auto text = resources_ ? resources_->text(path) : nullptr;
    if (!text) {
        engine::Log::line("no list " + path);
        return {};
    }
    try {
        return engine::readJson<T>(*text);
    } catch (const engine::JsonError& e) {
        engine::Log::line("list " + path + " unreadable: " + e.what());
        return {};
    }
}

Books CollectionLists::books() const {
    return read<Books>(BOOK_LIST);
}

Libraries CollectionLists::libraries(LangUtils::LANGUAGE lang) const {
    return read<Libraries>(libraryPath(lang));
}

Trophies CollectionLists::trophies(LangUtils::LANGUAGE lang) const {
    return read<Trophies>(trophyPath(lang));
}

Sounds CollectionLists::sounds() const {
    return read<Sounds>(SOUND_LIST);
}

RollList CollectionLists::rollList() const {
    return read<RollList>(ROLL_LIST);
}

LangFile::Table CollectionLists::bookTexts(LangUtils::LANGUAGE lang) const {
    const std::string path = bookTextPath(lang);
    auto text = resources_ ? resources_->text(path) : nullptr;
    if (!text) {
        engine::Log::line("no text file " + path);
        return {};
    }
    LangFile::KeyValueResult result = LangFile::parseKeyValues(*text);
    // A duplicate key stops the parse, but the entries read before it are still returned.
    if (!result.duplicateKey.empty()) {
        engine::Log::line("text file " + path + " line " + std::to_string(result.duplicateLine) +
                          ": key " + result.duplicateKey +
                          " twice, the rest of the file is not loaded");
    }
    // A member of a local is not moved implicitly; without std::move the table would be copied.
    return std::move(result.table);
}
