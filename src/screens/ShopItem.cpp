/*
 * Holds the controls of one shop row and colours its frame; the owning screen fills in the texts
 * and binds the button, while start() only sets the fonts.
 */
#include "screens/ShopItem.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenUi.h"

void ShopItem::readFields(const engine::FieldReader& r) {
    r.readComponent("textName", textName);
    r.readComponent("textDetail", textDetail);
    r.readComponent("image", image);
    r.readComponent("btnChange", btnChange);
}

void ShopItem::start() {
    ScreenUi::font(engine(), textName);
    ScreenUi::font(engine(), textDetail);
}

engine::Image* ShopItem::frame() const {
    for (engine::Transform* child : gameObject()->transform().children()) {
        engine::GameObject* o = child->gameObject();
        // The first direct child with this name decides, even if it has no image; deeper levels
        // are not searched.
        if (o->name() == FRAME_NAME) return o->getComponent<engine::Image>();
    }
    return nullptr;
}

void ShopItem::setFrameColor(engine::Color c) {
    if (engine::Image* f = frame()) f->setColor(c);
}
