#pragma once

#include "engine/Component.h"

// Keeps the Sun's face where it can be seen: the Sun hangs with its centre on the top edge of
// the screen, so the face is drawn below the centre, in the visible half of the disc. It stays
// upright and only glances toward the beam (a share of the Sun's turn, capped), so the head
// shake reads as a face turning from side to side. Only the face object moves; the Sun, its
// beam and their colliders are untouched. Template fields: "drop" (units below the centre),
// "follow" (share of the turn the face takes), "maxTurn" (degrees).
class SunFace : public engine::Behaviour {
  public:
    float drop = 0.45f;
    float follow = 0.6f;
    float maxTurn = 35.0f;

    void readFields(const engine::FieldReader& r) override;
    void start() override { place(); }
    void update() override { place(); }

    // The face's angle for a Sun turned by sunDeg (any number of turns).
    float faceAngle(float sunDeg) const;

  private:
    void place();
};
