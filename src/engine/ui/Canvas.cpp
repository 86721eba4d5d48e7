/*
 * Reads a canvas's sort order and tells root canvases from nested ones.
 */
#include "engine/ui/Canvas.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace engine {

void Canvas::readFields(const FieldReader& r) {
    r.read("sortOrder", sortOrder_);
}

bool Canvas::isRoot(const GameObject& obj) {
    if (!obj.getComponent<Canvas>()) return false;
    // Starts at the parent, so the object's own canvas does not count, and climbs to the top
    // because plain elements may lie between two canvases.
    for (const Transform* t = obj.transform().parent(); t; t = t->parent()) {
        if (t->gameObject()->getComponent<Canvas>()) return false;
    }
    return true;
}

}  // namespace engine
