#pragma once
// The surveillance camera of the prison cell: when the player walks into its view it shuts the
// cell door, marks the player as a prisoner (which blinds Brekka's eye), starts the camera lamp
// and wakes four noise sources 15 seconds apart, so that Brekka comes to the cell. It fires once
// per game; Brekka walking into its view frees the prisoner from the blind flag.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;
class camLampBlink;

/// A trigger volume at the prison cell. A step whose reference is unset is skipped.
class cameraSeeTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "cameraSeeTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds between the wakes of two noise objects.
  static constexpr double kNoiseInterval = 15.0;

  engine::Ref<engine::SceneObject> noiceObject1;  ///< noise source woken when the camera fires
  engine::Ref<engine::SceneObject> noiceObject2;  ///< noise source woken 15 s later
  engine::Ref<engine::SceneObject> noiceObject3;  ///< noise source woken 30 s later
  engine::Ref<engine::SceneObject> noiceObject4;  ///< noise source woken 45 s later
  bool camSee = false;        ///< the camera has caught the player (once per game)
  bool camActivated = false;  ///< the camera lamp has been started (once)
  bool doorClosed = false;    ///< the cell door has been shut by the camera (once)
  engine::Ref<engine::SceneObject> Brekka;       ///< carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> player;       ///< the player
  engine::Ref<engine::SceneObject> doorTrigger;  ///< activated when the camera catches the player
  engine::Ref<engine::SceneObject> planka1;      ///< plank deactivated when "PlankaVind" exists
  engine::Ref<engine::SceneObject> planka2;      ///< plank deactivated when "PlankaVind2" exists
  engine::Ref<engine::SceneObject> planka3;      ///< plank deactivated when "PlankaVind3" exists
  engine::Ref<engine::SceneObject> cameraAlarm;  ///< carries camLampBlink
  engine::Ref<engine::SceneObject> prisonDoor;   ///< the cell door, with a clip player holding "prisondoorClose"

  /// Engine call, once: names unset references in the log.
  /// Engine call: the player ("Player") is caught the first time; Brekka ("brekka") ends the
  /// prisoner's invisibility.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Wakes the four noise objects 15 s apart and silences the lamp with the last one.
  engine::Sequence wakeNoiseObjects();

 private:
  void catchPlayer();
  void startLamp();
  void shutDoor();
  void removePlanks();
  EnemyAIBrekka* brain() const;
  camLampBlink* lamp() const;
};

}  // namespace brekka
