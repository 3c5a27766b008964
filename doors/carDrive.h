#pragma once
// The car's driving controls, the scene's part of the car: the start button shows while the player
// sits in the car with the engine off; with it running, the direction the engine offers shows. A
// tap on forward drives the car nose first until the front sensor stops it at a collision; a tap
// on reverse rolls it back a little, after which forward is offered. The car never rolls back
// further than its reverse distance behind where it stood at the start.

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

class checkTheCar;

/// On the car: its controls' touches and its moves.
class carDrive : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "carDrive";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  ObjectRef gameController;   ///< carries checkTheCar
  ObjectRef hideButton;       ///< carries insideCarButton: the player sits in the car while it hides them
  engine::Ref<engine::UiImage> startButton;    ///< tapped: checkTheCar.startCar
  engine::Ref<engine::UiImage> forwardButton;  ///< tapped: drive forward
  engine::Ref<engine::UiImage> reverseButton;  ///< tapped: roll back
  ObjectRef outOffCarButton;  ///< hidden while the car moves
  ObjectRef CarHitTriggers;   ///< shown as the car drives forward again
  ObjectRef carForwardSound;  ///< plays when shown: the car driving
  ObjectRef carReverseSound;  ///< plays when shown: the car reversing
  float speed = 3.0f;            ///< forward speed, metres per second
  float reverseSpeed = 1.5f;     ///< reverse speed, metres per second
  float reverseDistance = 1.5f;  ///< how far one reverse rolls the car back, metres

  /// Engine call, once: remembers where the car stands.
  void start() override;
  /// Engine call, every frame: the controls shown, their taps.
  void update() override;
  /// Engine call, every physics step: the car's move.
  void fixedUpdate() override;

 private:
  void showControls(checkTheCar& car, bool inCar);
  void driveForward(checkTheCar& car);
  void reverse(checkTheCar& car);
  void rollBack(checkTheCar& car, float step);
  /// Metres the car stands behind its start place along its length.
  float behindStart() const;
  checkTheCar* car() const;

  glm::vec3 startPosition_{0.0f};
  float reverseLeft_ = 0.0f;
  bool wasInCar_ = false;
};

}  // namespace brekka
