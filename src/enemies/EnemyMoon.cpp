#include "enemies/EnemyMoon.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void EnemyMoon::readFields(const engine::FieldReader& r) {
    EnemyPlaceholder::readFields(r);
    r.read("sleepRing", sleepRing);
}

void EnemyMoon::awakeExe() {
    if (sprites) {
        spEyeOpen = sprites->findChild(EYE_OPEN);
        spEyeClose = sprites->findChild(EYE_CLOSE);
        spEyeOpenBoy = sprites->findChild(EYE_OPEN_BOY);
    }
    changeImage(EYE_CLOSE);
}

void EnemyMoon::changeImage(const std::string& name) {
    for (engine::GameObject* eye : {spEyeOpen, spEyeClose, spEyeOpenBoy}) {
        if (eye) eye->setActive(false);
    }
    engine::GameObject* shown = nullptr;
    if (name == EYE_OPEN) {
        shown = spEyeOpen;
        guardFlag = false;
    } else if (name == EYE_CLOSE) {
        shown = spEyeClose;
        guardFlag = true;
    } else if (name == EYE_OPEN_BOY) {
        shown = spEyeOpenBoy;
        guardFlag = true;
    }
    if (shown) shown->setActive(true);
}

void EnemyMoon::changeSpEyeOpen(tw::Sequence& seq) {
    appendEye(seq, EYE_OPEN, false);
}

void EnemyMoon::changeSpEyeClose(tw::Sequence& seq) {
    appendEye(seq, EYE_CLOSE, true);
}

void EnemyMoon::changeSpEyeOpenBoy(tw::Sequence& seq) {
    appendEye(seq, EYE_OPEN_BOY, false);
}

void EnemyMoon::appendEye(tw::Sequence& seq, const char* name, bool stopParticle) {
    // The triggers' sequences are not tied to the Moon: it may be gone when the step comes.
    engine::Ref<EnemyMoon> self = gameObject()->getRef<EnemyMoon>();
    seq.appendCallback([self, name, stopParticle] {
        EnemyMoon* moon = self.get();
        if (!moon) return;
        moon->changeImage(name);
        if (stopParticle && moon->damageParticle) moon->damageParticle->stop();
    });
}

void EnemyMoon::move() {
    // Stand-in until its own fight exists: an open eye, so the fight can be won.
    changeImage(EYE_OPEN);
    EnemyPlaceholder::move();
}

void EnemyMoon::actionCancelCustom(tw::Sequence& seq) {
    seq.append(tw::jumpBy(gameObject(), {}, 2, 5, 0.5f));
    seq.append(tw::moveBy(gameObject(), {0, -10, 0}, 0.5f));
}
