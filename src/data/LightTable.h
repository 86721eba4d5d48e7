#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/LangUtils.h"
#include "data/LightInfo.h"

// The five lights the game builds, with the text keys of their names and descriptions.
class LightTable {
  public:
    struct Entry {
        std::string id;
        LangUtils::KEY nameKey;
        LangUtils::KEY detailKey;
        float speed;
        int attack;
        int time;
        int money;
        std::string img;
    };

    // In list order: normal, cross, 3-way, signal, flare.
    static const std::vector<Entry>& entries();
    static const Entry* find(const std::string& id);
    // The record of an id in the current language; an unknown id gives a record with only
    // its id set.
    static LightInfo create(const std::string& id, const LangUtils& lang);
};
