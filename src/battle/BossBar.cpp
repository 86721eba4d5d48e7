/*
 * Every frame the bar asks the director for the current boss, shows or hides its frame and scales
 * the fill to the life left. Work needed once per boss, its name and the hiding of its small bar,
 * is done in adopt when the boss differs from shown_.
 */
#include "battle/BossBar.h"

#include <algorithm>

#include "battle/MainController.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyLifeBar.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

void BossBar::readFields(const engine::FieldReader& r) {
    r.readComponent("mainController", mainController);
    r.readObject("frame", frame);
    r.readObject("fill", fill);
    r.readComponent("name", name);
}

// An id not listed gives an empty key, which adopt turns into a blank name without a text lookup.
std::string BossBar::nameKey(EventEnemy::EnemyId id) {
    using Id = EventEnemy::EnemyId;
    switch (id) {
        case Id::Akuma:
            return "BATTLE_BOSS_AKUMA";
        case Id::Butler:
            return "BATTLE_BOSS_BUTLER";
        case Id::Father:
            return "BATTLE_BOSS_FATHER";
        case Id::WolfBoss:
            return "BATTLE_BOSS_WALFBOSS";
        case Id::Automata:
            return "BATTLE_BOSS_AUTOMATA";
        case Id::Majo:
            return "BATTLE_BOSS_MAJO";
        case Id::Moon:
            return "BATTLE_BOSS_MOON";
        default:
            return "";
    }
}

void BossBar::start() {
    if (frame) frame->setActive(false);
    if (name) gameState(engine()).langUtils().applyFontForText(*name);
}

void BossBar::update() {
    Enemy* boss = mainController ? mainController->currentBoss() : nullptr;
    // A dead boss counts as gone even while its object still exists.
    bool on = boss && !boss->isDead() && !boss->gameObject()->isDestroyed();
    if (frame && frame->activeSelf() != on) frame->setActive(on);
    if (!on) {
        // Forgotten so that the next boss is adopted anew, even at the same address.
        shown_ = nullptr;
        return;
    }
    if (boss != shown_) adopt(*boss);
    // A life of 30 out of 120 gives 0.25; a maximum of zero gives an empty bar instead of a
    // division by zero.
    float share =
        boss->maxHp > 0 ? static_cast<float>(boss->hp) / static_cast<float>(boss->maxHp) : 0.0f;
    if (fill) fill->transform().setLocalScale({std::clamp(share, 0.0f, 1.0f), 1, 1});
}

void BossBar::adopt(Enemy& boss) {
    shown_ = &boss;
    boss.showHp = false;
    if (boss.hpSlider) boss.hpSlider->show(false);
    std::string key = nameKey(boss.enemyId);
    if (name) name->setText(key.empty() ? "" : gameState(engine()).langUtils().Get(key));
}
