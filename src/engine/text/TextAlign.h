#pragma once

#include <string>

namespace engine {

// Where lines sit in their rectangle; the numbers are the ones templates may use.
enum class TextAlign {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left / top, 0.5 centre / middle, 1 right / bottom.
inline float horizontalFactor(TextAlign a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float verticalFactor(TextAlign a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// "UpperLeft", "MiddleCenter", ... (also "TopLeft", "Center"); false for anything else.
bool parseTextAlign(const std::string& name, TextAlign& out);

}  // namespace engine
