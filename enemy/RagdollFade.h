#pragma once
// The ragdoll left in Brekka's place after a knock-down: it lies for a while, then fades out in
// 5 s, and when it is gone the return countdown of the day reset starts.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Renderer;
}

namespace brekka {

/// On each ragdoll template; runs from the copy's creation until it destroys its own object.
class RagdollFade : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "RagdollFade";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The platform's transparent vertex-lit shader, by the name the drawing backend knows.
  static constexpr std::string_view kTransparentShader = "transparentVertexLit";
  /// Seconds the ragdoll lies before the fade on the extreme level.
  static constexpr float kExtremeFadeStart = 15.0f;
  /// Alpha lost per second of the fade.
  static constexpr float kFadeRate = 0.2f;

  engine::Ref<engine::SceneObject> gameController;  ///< "GameController", found at start
  bool ragdollFade = true;                        ///< the fade runs
  std::string shader2;                            ///< the fade's shader, set at start
  engine::Ref<engine::Renderer> rend;               ///< the body renderer that gets `shader2`
  engine::Ref<engine::SceneObject> ragdollTexture;  ///< the body, whose colour fades
  engine::Ref<engine::SceneObject> Hair;            ///< the hair, whose colour fades
  engine::Ref<engine::SceneObject> leg1Texture;     ///< pieces hidden when the fade begins
  engine::Ref<engine::SceneObject> leg2Texture;
  engine::Ref<engine::SceneObject> Eyes;
  engine::Ref<engine::SceneObject> Tand;
  engine::Ref<engine::SceneObject> Bat;
  float fadeStartTime = 0.0f;  ///< seconds before the fade below the extreme level
  float timerCount = 5.0f;     ///< seconds of fade left

  /// Engine call: starts `waitForFade`.
  void start() override;
  /// Engine call, every frame: runs the fade and removes the ragdoll when it is over.
  void update() override;
  /// Finds the controller and the shader, then waits for the fade to begin.
  virtual engine::Sequence waitForFade();

 private:
  void fade();
  void hidePieces() const;
  void lowerAlpha(engine::SceneObject* piece) const;
  void gone();
};

}  // namespace brekka
