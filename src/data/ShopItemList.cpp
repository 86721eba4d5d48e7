/*
 * Turns the shop's JSON text into item entries and looks entries up by id. Unusable text gives the
 * built-in pair, and find consults that pair again after the given list, so a lookup always
 * returns an entry.
 */
#include "data/ShopItemList.h"

#include <nlohmann/json.hpp>

#include "engine/device/Log.h"

namespace {

// An absent or non-string value reads as empty, which for "id" makes parse drop the row.
std::string field(const nlohmann::json& row, const char* name) {
    auto it = row.find(name);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<ShopItemInfo> ShopItemList::parse(std::string_view json) {
    // With exceptions switched off, a syntax error yields a discarded value, tested before
    // anything else.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("shopItemList") ||
        !doc["shopItemList"].is_array()) {
        engine::Log::line("shop item list unreadable, using the built-in umbrellas");
        return fallback();
    }
    std::vector<ShopItemInfo> out;
    for (const auto& row : doc["shopItemList"]) {
        if (!row.is_object()) continue;
        ShopItemInfo info{field(row, "id"), field(row, "name"), field(row, "detail"),
                          field(row, "picture")};
        if (!info.id.empty()) out.push_back(std::move(info));
    }
    // An array without usable rows gives an empty list, not the built-in pair.
    return out;
}

std::vector<ShopItemInfo> ShopItemList::fallback() {
    return {{UMB_A, "SHOP_NAME_UMB", "", "umbrella_blue"},
            {UMB_B, "SHOP_NAME_UMB", "", "umbrella_red"}};
}

ShopItemInfo ShopItemList::find(const std::vector<ShopItemInfo>& list, const std::string& id) {
    for (const ShopItemInfo& info : list) {
        if (info.id == id) return info;
    }
    for (const ShopItemInfo& info : fallback()) {
        if (info.id == id) return info;
    }
    return {id, "SHOP_NAME_UMB", "", ""};
}
