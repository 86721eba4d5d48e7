#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ShopItemInfo.h"

// The shop's umbrellas, read from "Shop/shopItemList": {"shopItemList": [{"id", "name",
// "detail", "picture"}, ...]}. Rows without an id are skipped; a file that does not parse
// gives the two umbrellas of the build.
class ShopItemList {
  public:
    static constexpr const char* RESOURCE_PATH = "Shop/shopItemList";
    static inline const std::string UMB_A = "A";
    static inline const std::string UMB_B = "B";

    static std::vector<ShopItemInfo> parse(std::string_view json);
    static std::vector<ShopItemInfo> fallback();
    // The entry of an umbrella, or a fallback entry when the list lacks it.
    static ShopItemInfo find(const std::vector<ShopItemInfo>& list, const std::string& id);
};
