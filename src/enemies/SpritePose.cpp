/*
 * Derives each pose's name from the picture recorded by attach(), not from the one on screen, so
 * "leap" after "run" gives the base name plus "_leap".
 */
#include "enemies/SpritePose.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SpritePose::attach(engine::GameObject* sprites) {
    if (!sprites) return;
    body_ = sprites->getComponent<engine::SpriteRenderer>();
    engine::GameObject* flash = sprites->findChild(FLASH_CHILD);
    flash_ = flash ? flash->getComponent<engine::SpriteRenderer>() : nullptr;
    if (body_) bodyBase_ = body_->sprite();
    if (flash_) flashBase_ = flash_->sprite();
}

void SpritePose::show(const std::string& pose) {
    // current_ starts empty, so asking for the empty pose before any other changes nothing.
    if (pose == current_) return;
    current_ = pose;
    if (body_) body_->setSprite(posed(bodyBase_, pose));
    if (flash_) flash_->setSprite(posed(flashBase_, pose));
}

std::string SpritePose::posed(const std::string& base, const std::string& pose) {
    return pose.empty() ? base : base + "_" + pose;
}
