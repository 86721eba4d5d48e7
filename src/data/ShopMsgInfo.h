#pragma once

#include <string>

// One of the shop keeper's messages, with a link opened beside it (empty for none).
struct ShopMsgInfo {
    std::string msg;
    std::string url;

    bool operator==(const ShopMsgInfo&) const = default;
};
