/*
 * Holds the fixed values of the lights and turns an entry into a LightInfo with its texts looked
 * up. The table keeps only text keys, so create reads the words at the time of the call, and a
 * record made before a language change keeps its old ones.
 */
#include "data/LightTable.h"

#include "data/GameDefine.h"

const std::vector<LightTable::Entry>& LightTable::entries() {
    using K = LangUtils::KEY;
    // The numbers are speed, attack, time and money: the cross light has speed 1 and attack 1,
    // lasts 60 seconds and costs 100 orbs.
    static const std::vector<Entry> table = {
        {GameDefine::LIGHT_NORMAL, K::STATUS_LIGHT_SINGLE_NAME, K::STATUS_LIGHT_SINGLE_DETAIL, 2, 2,
         0, 0, "lace_normal"},
        {GameDefine::LIGHT_CROSS, K::STATUS_LIGHT_CROSS_NAME, K::STATUS_LIGHT_CROSS_DETAIL, 1, 1,
         60, 100, "lace_cross"},
        {GameDefine::LIGHT_3WAY, K::STATUS_LIGHT_3WAY_NAME, K::STATUS_LIGHT_3WAY_DETAIL, 4, 5, 60,
         150, "lace_3way"},
        {GameDefine::LIGHT_SIGNAL, K::STATUS_LIGHT_ACCORDION_NAME, K::STATUS_LIGHT_ACCORDION_DETAIL,
         3, 4, 45, 250, "lace_signal"},
        {GameDefine::LIGHT_FLARE, K::STATUS_LIGHT_FLARE_NAME, K::STATUS_LIGHT_FLARE_DETAIL, 2, 5,
         10, 300, "lace_flare"},
    };
    return table;
}

// The pointer leads into the static table, so it stays valid and must not be deleted.
const LightTable::Entry* LightTable::find(const std::string& id) {
    for (const Entry& entry : entries()) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

LightInfo LightTable::create(const std::string& id, const LangUtils& lang) {
    LightInfo info;
    info.id = id;
    const Entry* entry = find(id);
    if (!entry) return info;
    info.speed = entry->speed;
    info.attack = entry->attack;
    info.time = entry->time;
    info.money = entry->money;
    info.img = entry->img;
    info.name = lang.Get(entry->nameKey);
    info.detail = lang.Get(entry->detailKey);
    return info;
}
