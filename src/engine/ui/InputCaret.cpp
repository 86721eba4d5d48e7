/*
 * Looks up the nearest InputField among its ancestors on each draw and, while that field is
 * focused, builds up to two untextured quads from the text's layout: the composition underline and
 * the caret.
 */
#include "engine/ui/InputCaret.h"

#include "engine/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiFrame.h"

namespace engine {

InputField* InputCaret::field() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* f = t->gameObject()->getComponent<InputField>()) return f;
    }
    return nullptr;
}

void InputCaret::draw(UiDrawContext& ctx, const UiFrame& frame) {
    InputField* f = field();
    Text* text = f ? f->textComponent() : nullptr;
    if (!text || !f->focused()) return;
    const TextLayout::Result* layout = text->layout();
    Font* font = text->font();
    if (!layout || !font || layout->lines.empty()) return;
    float top = frame.top() - layout->lines.front().y;
    float height = static_cast<float>(font->height());
    // Takes the text's scroll off the layout position, so the caret moves along with scrolled
    // text.
    auto xAt = [&](size_t cp) {
        return frame.x + TextLayout::caretX(*layout, cp) - text->scrollX();
    };
    Color c = f->caretColor();
    // The graphic's own alpha multiplies in, so fading this element fades the caret too.
    c.a *= drawColor().a;
    ctx.vertices.clear();
    ctx.indices.clear();
    if (f->compositionLength() > 0) {
        float x0 = xAt(f->compositionStart()),
              x1 = xAt(f->compositionStart() + f->compositionLength());
        // The bar fills the space from 3 to 5 units below the first line's ascent.
        float base = top - static_cast<float>(font->ascent()) - 3;
        addQuad(ctx.vertices, ctx.indices, x0, base - 2, x1 - x0, 2, text->drawColor());
    }
    if (f->caretVisible()) {
        addQuad(ctx.vertices, ctx.indices, xAt(f->displayCaret()) - WIDTH * 0.5f, top - height,
                WIDTH, height, c);
    }
    // In the hidden half of the blink with no composition the mesh is empty and submit draws
    // nothing.
    submit(ctx, frame, nullptr, ctx.vertices, ctx.indices);
}

}  // namespace engine
