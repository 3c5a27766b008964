#pragma once
// Scene-file registration of the UI components.

namespace engine {

class ComponentRegistry;

/// Registers UiImage (block "image"), UiText (block "text") and UiDropdown (block "dropdown")
/// with their fields. Files are refused for a colour or fill amount outside 0..1, a rectangle
/// whose anchors leave 0..1 or whose minimum exceeds its maximum, an image with both a texture
/// and a sprite, a font size that is not positive, and a drop-down value that names no option.
/// Called once at start-up.
void registerUiTypes(ComponentRegistry& registry);

}  // namespace engine
