#pragma once
// The car's engine: what it needs before it starts, the start itself and the drive direction it
// offers once it runs. The car's battery, cylinder head, spark plug and fuel stand in the scene's
// settings (the car stands ready for its key); the car key follows the hand through pickUp.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the game controller: the car's needs, its engine and its messages.
class checkTheCar : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "checkTheCar";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  /// Cylinder-head screws the engine needs fastened.
  static constexpr float kScrewsNeeded = 6.0f;
  /// How long a message shows, seconds.
  static constexpr float kTextSeconds = 3.0f;
  /// Seconds from the starter to the running engine.
  static constexpr double kStarterSeconds = 0.6;

  ObjectRef brekka;               ///< carries EnemyAIBrekka (playerStartCar)
  bool batteryOK = false;         ///< the car battery is in place
  bool topplockOK = false;        ///< the cylinder head is in place
  bool sparkplugOK = false;       ///< the spark plug is in place
  bool fuelOK = false;            ///< there is fuel in the tank
  bool playerHaveCarKey = false;  ///< the car key is in hand; kept by pickUp
  float topplocksskruvar = 0.0f;  ///< cylinder-head screws fastened
  ObjectRef startButton;          ///< on-screen control: start the engine
  ObjectRef forwardButton;        ///< on-screen control: drive forward
  ObjectRef reverseButton;        ///< on-screen control: reverse
  bool forwardOK = false;         ///< forward is the direction offered
  bool reverseOK = false;         ///< reverse is the direction offered
  bool engineOn = false;          ///< the engine runs
  ObjectRef engineStartSound;     ///< plays when shown: the starter
  ObjectRef engineOnSound;        ///< plays when shown: the running engine
  ObjectRef outOffCarButton;      ///< on-screen control: get out of the car
  ObjectRef canNotStartCarText;   ///< message: something is missing
  ObjectRef needCarKeyText;       ///< message: the car key is missing
  bool textTimerOnOff = false;    ///< the message timer runs
  float textTimer = 0.0f;         ///< seconds the message has shown
  bool carMoving = false;         ///< the car moves; cleared at every collision of the car

  /// The start button's action: starts the engine when every need is met, else a message.
  void startCar();
  /// The starter, then the running engine; Brekka hears it and hunts the player.
  engine::Sequence startEngine();
  /// Shows the control of the direction offered (forwardOK, reverseOK) and hides the other.
  void offerDirection();
  /// Engine call, every frame: the message timer.
  void update() override;

 private:
  bool partsInPlace() const;
  void showText(engine::SceneObject* text);
};

}  // namespace brekka
