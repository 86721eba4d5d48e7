#pragma once

#include "engine/Math.h"

namespace engine {

// One code point of a text after its marks are read. Marked characters keep their own
// colour; the rest take the text's colour when drawn.
struct StyledChar {
    char32_t ch = 0;
    Color color;
    bool marked = false;
};

}  // namespace engine
