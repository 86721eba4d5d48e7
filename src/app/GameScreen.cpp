#include "app/GameScreen.h"

#include "data/GameDefine.h"

engine::DesignSize GameScreen::designSize() {
    return {static_cast<int>(GameDefine::DISPLAY_WIDTH),
            static_cast<int>(GameDefine::DISPLAY_HEIGHT)};
}

std::vector<std::string> GameScreen::sortingLayers() {
    // The stage at the back, then the creatures, the girl, the sun and its light, and the
    // effects and fronts over everything.
    return {"Background", "Default", "Enemy", "Girl", "Sun", "Light", "Effect", "Front"};
}
