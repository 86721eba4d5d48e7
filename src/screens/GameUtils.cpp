/*
 * Switches a holder between its direct children by name, at once or as a sequence step that first
 * checks that the holder still lives.
 */
#include "screens/GameUtils.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"

void GameUtils::showSimpleSprite(engine::tween::Sequence& seq, engine::GameObject* holder,
                                 const std::string& name) {
    if (!holder) return;
    std::weak_ptr<void> life = holder->shared_from_this();
    seq.appendCallback([holder, life, name] {
        if (!life.expired()) showChild(holder, name);
    });
}

void GameUtils::showChild(engine::GameObject* holder, const std::string& name) {
    if (!holder) return;
    for (engine::Transform* child : holder->transform().children()) {
        engine::GameObject* o = child->gameObject();
        // When no child has that name, they all end up hidden.
        o->setActive(o->name() == name);
    }
}
