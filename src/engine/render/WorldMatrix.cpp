#include "engine/render/WorldMatrix.h"

#include "engine/Transform.h"

namespace engine {

WorldMatrix WorldMatrix::of(const Transform& t) {
    Vec2 o = t.transformPoint({0, 0, 0}).xy();
    Vec2 x = t.transformPoint({1, 0, 0}).xy();
    Vec2 y = t.transformPoint({0, 1, 0}).xy();
    return {o, x - o, y - o};
}

}  // namespace engine
