/*
 * Finds one scale and a centring offset for a design area in an output, then uses them to express
 * each area in the other's units.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(DesignSize design, float outputWidth, float outputHeight) {
    Letterbox lb;
    lb.design_ = design;
    lb.outputW_ = design.w();
    lb.outputH_ = design.h();
    if (outputWidth <= 0 || outputHeight <= 0) return lb;
    lb.outputW_ = outputWidth;
    lb.outputH_ = outputHeight;
    // The tighter axis decides. A 1000 x 500 design in an 800 x 600 output gets min(0.8, 1.2) =
    // 0.8, covers 800 x 400 and leaves bars of 100 above and below.
    lb.scale_ = std::min(outputWidth / design.w(), outputHeight / design.h());
    lb.offset_ = {(outputWidth - design.w() * lb.scale_) * 0.5f,
                  (outputHeight - design.h() * lb.scale_) * 0.5f};
    return lb;
}

DesignRect Letterbox::viewport() const {
    return {offset_.x, offset_.y, design_.w() * scale_, design_.h() * scale_};
}

DesignRect Letterbox::visibleArea() const {
    Vec2 topLeft = toDesign({0, 0});
    return {topLeft.x, topLeft.y, outputW_ / scale_, outputH_ / scale_};
}

}  // namespace engine
