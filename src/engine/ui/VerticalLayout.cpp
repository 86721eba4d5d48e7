/*
 * Places each active child that has a UiRect below the one before, overwriting its anchors, pivot
 * and position on every call.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/ui/UiRect.h"

namespace engine {

void VerticalLayout::readFields(const FieldReader& r) {
    r.read("spacing", spacing);
    r.read("paddingTop", paddingTop);
}

void VerticalLayout::arrange() {
    // y is up, so rows go negative: padding 10, spacing 8 and unscaled rows 40 high give -10, -58,
    // -106.
    float y = -paddingTop;
    for (Transform* child : transform().children()) {
        GameObject* o = child->gameObject();
        if (!o->activeSelf() || o->isDestroyed()) continue;
        auto* rect = o->getComponent<UiRect>();
        if (!rect) continue;
        // Set before size() is read below, because the size depends on the anchors.
        rect->setAnchors({0.5f, 1}, {0.5f, 1});
        rect->setPivot({0.5f, 1});
        rect->setAnchoredPosition({0, y});
        y -= rect->size().y * child->localScale().y + spacing;
    }
}

}  // namespace engine
