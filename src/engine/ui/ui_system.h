// Hooks the UI into the engine: the component list for templates, and the frame system through
// which input reaches the event system and the canvases are laid out at the end of each frame.
#pragma once

namespace eng {

class Engine;
class ComponentRegistry;

// Registers Canvas, CanvasGroup, RectMask2D, Image, Text, Button, Toggle, ToggleGroup,
// Dropdown, Slider, ScrollRect, InputField, HorizontalLayoutGroup, VerticalLayoutGroup,
// GridLayoutGroup, ContentSizeFitter and LayoutElement.
void RegisterUiComponents(ComponentRegistry& registry);
// Makes the engine's input go to the event system and lays the canvases out after every frame.
void AttachUi(Engine& engine);

}  // namespace eng
