/*
 * At wake-up, reads the screen's aspect from the renderer's visible area and enlarges the camera
 * found in the field or on the same object.
 */
#include "screens/CameraAspectFit.h"

#include "data/GameDefine.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

void CameraAspectFit::readFields(const engine::FieldReader& r) {
    r.readComponent("camera", camera_);
}

void CameraAspectFit::fit(engine::Camera& camera, float screenAspect) {
    const float design = static_cast<float>(GameDefine::DISPLAY_WIDTH) / GameDefine::DISPLAY_HEIGHT;
    const float r = screenAspect / design;
    if (r > 1 || r <= 0) return;
    // For a 4:3 screen, r = 1.333 / 1.775 = 0.751, so a camera size of 3.2 grows to about 4.26.
    camera.setSize(camera.size() / r);
}

void CameraAspectFit::awake() {
    if (!once) return;
    once = false;
    auto* renderer = engine().services().find<engine::Renderer>();
    engine::Camera* camera = camera_ ? camera_ : gameObject()->getComponent<engine::Camera>();
    if (!renderer || !camera) return;
    const engine::DesignRect area = renderer->visibleArea();
    if (area.h <= 0) return;
    fit(*camera, area.w / area.h);
}
