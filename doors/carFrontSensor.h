#pragma once
// The car's front sensor, a trigger volume riding the car's nose. What it runs into is tagged
// "car": the face of the shut garage port (it goes with the port) and the face before the brick
// wall (the car's hit volumes, hidden at every collision until the car drives on). Each collision
// stops the car and offers reverse; into the shut port it shows its message once; the wall cracks
// at the first blow, cracks badly at the second and breaks at the third, to the escape camera.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class checkTheCar;

/// On the trigger volume at the car's front; its hits are handled as timed sequences.
class carFrontSensor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "carFrontSensor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  /// The driver's head jerking forward at a blow.
  static constexpr std::string_view kHeadClip = "HeadForward";
  /// Seconds from a blow until the controls come back.
  static constexpr double kBlowSeconds = 1.0;
  /// How long the port message shows, seconds.
  static constexpr float kTextSeconds = 3.0f;

  ObjectRef gameController;     ///< carries checkTheCar
  ObjectRef forwardButton;      ///< on-screen control: drive forward
  ObjectRef ReverseButton;      ///< on-screen control: reverse
  ObjectRef outOffCarButton;    ///< on-screen control: get out of the car
  ObjectRef optionButton;       ///< the options button
  bool garagedoorOpen = false;  ///< the garage port is open; set by openDoors
  float hitGaragedoorCounter = 0.0f;  ///< blows dealt to the brick wall (0, 1, 2)
  ObjectRef brickWallStart;     ///< the intact wall; its first renderer shows the cracks
  ObjectRef brickWallBroken;    ///< the broken wall
  const engine::Texture* brokenTextureMin = nullptr;  ///< the wall after the first blow
  const engine::Texture* brokenTextureMax = nullptr;  ///< the wall after the second blow
  ObjectRef camInCar;           ///< the driving view
  ObjectRef escapeCam;          ///< the escape camera
  ObjectRef brekka;             ///< hidden at the escape
  ObjectRef dust1;              ///< dust of the first blow
  ObjectRef dust2;              ///< dust of the second blow
  ObjectRef headAnim;           ///< clip player with kHeadClip
  ObjectRef carForwardSound;    ///< plays when shown: the car driving
  ObjectRef engineOnSound;      ///< plays when shown: the running engine
  ObjectRef crashSound;         ///< plays when shown: a blow to the wall
  ObjectRef crashSoundPort;     ///< plays when shown: the crash into the port
  ObjectRef CarHitTriggers;     ///< the car's hit volumes
  ObjectRef shouldOpenDoorFirstText;  ///< message: open the port first
  bool textTimerOnOff = false;  ///< the message timer runs
  float textTimer = 0.0f;       ///< seconds the message has shown
  bool textShown = false;       ///< the port message has been shown once

  /// Engine call: an object tagged "car" entering starts the collision's sequence.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call, every frame: the port message's timer.
  void update() override;

 private:
  engine::Sequence hitPort();
  engine::Sequence hitWall();
  void breakThrough();
  /// The head jerk, the engine idling again, the crash sound and the hit volumes away.
  void blow(engine::SceneObject* sound);
  void replay(engine::SceneObject* sound);
  /// Reverse offered, with the way out of the car and the options.
  void offerReverse();
  void crackWall(const engine::Texture* texture);
  checkTheCar* car() const;
};

}  // namespace brekka
