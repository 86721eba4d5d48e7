#pragma once

#include "engine/GameObject.h"

// Showing, hiding and sizing the battle screen's optional objects: a reference the scene
// left empty is skipped.
namespace battle {

inline void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

template <class C>
void show(C* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}

template <class C>
void scaleNow(C* c, float s) {
    if (c) c->transform().setLocalScale({s, s, s});
}

}  // namespace battle
