#pragma once

#include <string>

// One umbrella of the shop's item list: which one it is ("A" or "B"), its name and detail
// keys in the common texts, and its picture under "Item/".
struct ShopItemInfo {
    std::string id;
    std::string name;
    std::string detail;
    std::string picture;

    bool operator==(const ShopItemInfo&) const = default;
};
