#pragma once
// A point light: coloured light from its object's world position that fades out to nothing at
// its range. The drawing backend lights every lit surface with the ambient, a lantern at the
// camera and the scene lights nearest the camera.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RenderWorld;

/// A light in the scene; added to scene objects under the "light" block. While enabled on an
/// active object it is listed in RenderWorld::lights().
class PointLight : public Component {
 public:
  static constexpr std::string_view kTypeName = "PointLight";
  std::string_view typeName() const override { return kTypeName; }

  /// Colour of the light, components 0..1 (scene field "color").
  glm::vec3 color{1.0f, 1.0f, 1.0f};
  /// Brightness multiplier of the colour, 0 or more; 0 is dark (scene field "intensity").
  float intensity = 1.0f;
  /// Metres from the light to where its light has faded to nothing, above 0 (scene field "range").
  float range = 10.0f;

  /// Where the light shines from: its object's world position, metres.
  glm::vec3 position() const;

  /// Lists the light in the engine's RenderWorld (a log line when the engine has none).
  void onEnable() override;
  /// Takes the light off the list.
  void onDisable() override;

 private:
  RenderWorld* world_ = nullptr;
};

}  // namespace engine
