/*
 * Finds the active root canvases and visits their trees depth first, working out each element's
 * frame from its parent's on the way down. The clip travels down the same recursion: a mask
 * narrows it for its children and the outer one is reported again when they are done. Nothing is
 * cached between walks, so changes to objects or layout show in the next one.
 */
#include "engine/ui/UiTraversal.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

DesignRect intersect(const DesignRect& a, const DesignRect& b) {
    // An empty rectangle stands for no clip at all, so the first mask applies alone.
    if (a.empty()) return b;
    // Spans 0..100 and 60..140 overlap in 60..100, giving x 60 and width 40.
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // A mask that shows nothing still counts as a clip: keep a tiny positive size.
    return {x0, y0, std::max(x1 - x0, 0.001f), std::max(y1 - y0, 0.001f)};
}

// The object's first Canvas, as getComponent<Canvas>() finds it.
Canvas* canvasOf(const GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (Canvas* canvas = c->asCanvas()) return canvas;
    }
    return nullptr;
}

}  // namespace

std::vector<GameObject*> UiTraversal::rootCanvases(const Engine& engine) {
    std::vector<GameObject*> roots;
    for (const auto& obj : engine.objects()) {
        // Checks the whole parent chain here, so walkTree() need only look at each child's own
        // active flag.
        if (obj->isDestroyed() || !obj->activeInHierarchy()) continue;
        Canvas* c = canvasOf(*obj);
        if (c && c->enabled() && Canvas::isRoot(*obj)) roots.push_back(obj.get());
    }
    // The sort must be stable to keep equal sortOrders in the engine's object order. canvasOf()
    // can't return null here, as only objects with a canvas were collected.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return canvasOf(*a)->sortOrder() < canvasOf(*b)->sortOrder();
    });
    return roots;
}

void UiTraversal::walk(const Engine& engine, const Visitor& visit, const ClipChange& clip) {
    for (GameObject* root : rootCanvases(engine)) {
        // Every root starts with the full design area as its frame and no clip.
        walkTree(*root, UiFrame::canvas(engine.designSize()), {}, visit, clip);
    }
}

void UiTraversal::walkTree(GameObject& obj, const UiFrame& frame, const DesignRect& clip,
                           const Visitor& visit, const ClipChange& clipChange) {
    // Visited before its own mask is applied, so a mask cuts its children but not its own
    // graphics.
    visit(obj, frame, clip);
    DesignRect inner = clip;
    auto* mask = obj.getComponent<RectMask>();
    if (mask && mask->enabled()) {
        // Intersecting with the inherited clip means a nested mask can only narrow what shows.
        inner = intersect(clip, frame.screenRect());
        if (clipChange) clipChange(inner);
    }
    for (Transform* t : obj.transform().children()) {
        GameObject* child = t->gameObject();
        if (child->isDestroyed() || !child->activeSelf()) continue;
        walkTree(*child, UiFrame::child(frame, *child), inner, visit, clipChange);
    }
    // Puts the outer clip back before the next sibling is visited.
    if (mask && mask->enabled() && clipChange) clipChange(clip);
}

}  // namespace engine
