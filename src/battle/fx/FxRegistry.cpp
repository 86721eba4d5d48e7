/*
 * Binds each visual component type to the name that templates use for it. BossFall is absent
 * because it is a plain class built with a director, not a Behaviour.
 */
#include "battle/fx/FxRegistry.h"

#include "battle/fx/BeamGlow.h"
#include "battle/fx/DeathPop.h"
#include "battle/fx/DestroyWhenStopped.h"
#include "battle/fx/HitFlash.h"
#include "battle/fx/MotionTrail.h"
#include "battle/fx/Spin.h"
#include "battle/fx/SunFace.h"
#include "battle/fx/ThunderFlicker.h"
#include "engine/ComponentRegistry.h"

void registerFx(engine::ComponentRegistry& registry) {
    registry.add<BeamGlow>("BeamGlow");
    registry.add<DeathPop>("DeathPop");
    // The string is what template data refers to, so changing it breaks templates that use the old
    // name.
    registry.add<DestroyWhenStopped>("DestroyWhenStopped");
    registry.add<HitFlash>("HitFlash");
    registry.add<MotionTrail>("MotionTrail");
    registry.add<Spin>("Spin");
    registry.add<SunFace>("SunFace");
    registry.add<ThunderFlicker>("ThunderFlicker");
}
