#pragma once
// A scene's own light and fog: the ambient colour and the fog that the scene starts with.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderWorld.h"

namespace engine {

/// Sets the RenderWorld's ambient and fog as it is enabled (at scene load, before any start),
/// so game code may change them afterwards; added under the "renderSettings" block. Fields left
/// out of the scene file take their defaults: a dim blue-grey ambient and no fog.
class RenderSettings : public Component {
 public:
  static constexpr std::string_view kTypeName = "RenderSettings";
  std::string_view typeName() const override { return kTypeName; }

  /// Light on every lit surface from everywhere, components 0..1 (scene field "ambient").
  glm::vec3 ambient = RenderWorld::kDefaultAmbient;
  /// The fog switch (scene field "fog").
  bool fog = FogSettings{}.enabled;
  /// Metres from the camera where the fog begins, 0 or more (scene field "fogStart").
  float fogStart = FogSettings{}.startDistance;
  /// Metres from the camera where the fog hides everything, not before fogStart (scene field "fogEnd").
  float fogEnd = FogSettings{}.endDistance;
  /// Fog colour [r, g, b, a], components 0..1 (scene field "fogColor").
  glm::vec4 fogColor = FogSettings{}.color;

  /// Writes the settings into the engine's RenderWorld (a log line when the engine has none).
  void onEnable() override;
};

}  // namespace engine
