#pragma once

#include <string>

#include "engine/ui/UiKey.h"

namespace engine {

// A focused element that takes typed text (SDL_TEXTINPUT), the IME's composition before it
// is committed (SDL_TEXTEDITING: the text and the cursor inside it, in code points) and
// editing keys.
class TextInputTarget {
  public:
    virtual ~TextInputTarget() = default;
    virtual void textInput(const std::string& utf8) = 0;
    virtual void textEditing(const std::string& utf8, int cursor) = 0;
    virtual void key(UiKey k) = 0;
};

}  // namespace engine
