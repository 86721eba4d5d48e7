#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(float outputWidth, float outputHeight) {
    Letterbox lb;
    if (outputWidth <= 0 || outputHeight <= 0) return lb;
    lb.outputW_ = outputWidth;
    lb.outputH_ = outputHeight;
    lb.scale_ = std::min(outputWidth / DESIGN_WIDTH, outputHeight / DESIGN_HEIGHT);
    lb.offset_ = {(outputWidth - DESIGN_WIDTH * lb.scale_) * 0.5f,
                  (outputHeight - DESIGN_HEIGHT * lb.scale_) * 0.5f};
    return lb;
}

DesignRect Letterbox::viewport() const {
    return {offset_.x, offset_.y, DESIGN_WIDTH * scale_, DESIGN_HEIGHT * scale_};
}

DesignRect Letterbox::visibleArea() const {
    Vec2 topLeft = toDesign({0, 0});
    return {topLeft.x, topLeft.y, outputW_ / scale_, outputH_ / scale_};
}

}  // namespace engine
