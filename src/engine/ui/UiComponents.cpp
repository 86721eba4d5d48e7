/*
 * Fills a ComponentRegistry with the UI component types, each under the name that templates use
 * for it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FocusStart.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The strings are part of the template format: changing one breaks the templates that use it, even
// when the C++ class keeps its name.
void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<UiRect>("UiRect");
    // A second name for the same type, so both spellings create a UiRect.
    registry.add<UiRect>("RectTransform");
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<ScrollView>("ScrollView");
    registry.add<RectMask>("RectMask");
    registry.add<FocusStart>("FocusStart");
    registry.add<Dropdown>("Dropdown");
    registry.add<InputField>("InputField");
    registry.add<InputCaret>("InputCaret");
}

}  // namespace engine
