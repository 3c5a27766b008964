#pragma once
// The apparition of the ghost girl Nivella: shown, she fades in, half out, in again and out,
// her mist stops, and she is gone 21 s after she showed.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the apparition's object, which stands hidden until something shows it.
class nivellaAppear : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "nivellaAppear";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Alpha per second of the fade, times fadeSpeed.
  static constexpr float kFadeRate = 0.01f;

  bool NivellaAppear = false;  ///< the fading runs
  bool fadeUpDown = false;     ///< false fades in, true fades out
  float fadeSpeed = 20.0f;     ///< speed factor of the fade
  engine::Ref<engine::SceneObject> nivellaTexture;      ///< her figure, whose material alpha fades
  engine::Ref<engine::SceneObject> nivellaHairTexture;  ///< her hair, faded the same way
  engine::Ref<engine::SceneObject> particleSys;         ///< her mist, a particle emitter

  /// Engine call: starts appear.
  void start() override;
  /// The fades in their order (5 s in, 4 s out, 5 s in, 3 s out, the mist stops, 4 s), then
  /// the object is destroyed.
  engine::Sequence appear();
  /// Engine call, every frame: fades her in or out.
  void update() override;

 private:
  void fade(engine::SceneObject* piece, float delta) const;
};

}  // namespace brekka
