#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

// Draws an input field's caret and the underline of an IME composition. It sits on a child
// of the field's text element that fills it, so it shares the text's rect, and draws on top.
class InputCaret : public Graphic {
  public:
    static constexpr float WIDTH = 2.0f;

    InputCaret() : Graphic(false) {}
    void draw(UiDrawContext& ctx, const UiFrame& frame) override;

  private:
    InputField* field() const;
};

}  // namespace engine
