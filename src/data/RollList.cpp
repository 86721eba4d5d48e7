/*
 * Reads the credits roll from the resource store. In load, a missing store, a missing text or a
 * JsonError ends in a log line and an empty list; fromJson lets the JsonError through.
 */
#include "data/RollList.h"

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

RollList RollList::fromJson(std::string_view text) {
    return engine::readJson<RollList>(text);
}

RollList RollList::load(engine::ResourceStore* store) {
    auto text = store ? store->text(RESOURCE_PATH) : nullptr;
    if (!text) {
        engine::Log::line(std::string("no credits list ") + RESOURCE_PATH);
        return {};
    }
    try {
        return fromJson(*text);
    } catch (const engine::JsonError& error) {
        engine::Log::line(std::string(RESOURCE_PATH) + ": " + error.what());
        return {};
    }
}
