/*
 * Hands the platform's store and clock to PrefUtils at start-up, and resets PrefUtils on request.
 */
#include "data/GameData.h"

#include "data/GameDefine.h"
#include "data/PrefUtils.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"

void GameData::start(const Platform& platform) {
    PrefUtils::setStore(platform.prefs);
    PrefUtils::setClock(platform.clock);
}

void GameData::resetAll() {
    PrefUtils::reset();
}
