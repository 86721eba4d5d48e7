#pragma once

namespace engine {

class ComponentRegistry;

// Registers every UI component under the name templates use: Canvas, UiRect (also
// "RectTransform"), Image, Text, Button, Slider, ScrollView, RectMask, Dropdown, InputField,
// InputCaret.
void registerUiComponents(ComponentRegistry& registry);

}  // namespace engine
