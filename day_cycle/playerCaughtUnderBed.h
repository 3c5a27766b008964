#pragma once
// The under-bed end of day: Brekka found the player under a bed. The screen goes black, the
// player leaves the bed, then player, controls and Brekka are put back for the start of a day,
// and the house clean-up, the next day and the door reset begin.
//
// Timeline from the start: 1.7 s, the music fades and the screen blacks out; 3.7 s, the ambience
// fades; 6.7 s, the player leaves the bed (the held item is dropped); 6.8 s, the reset, journaled
// as "day N ends". The clean-up and newDay run on this component's runner and go on after
// EndDayUnderBed has ended; the black screen stays until newDay fades it out as the player wakes.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

namespace brekka {

class CameraFollowExample;

/// Ends the day after a catch under a bed; on the game controller. Every reference is set in
/// the scene.
class playerCaughtUnderBed : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerCaughtUnderBed";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds of the black screen's fade in.
  static constexpr float kBlackOutSeconds = 0.2f;
  /// Alpha of the stick's knob and ring at the reset.
  static constexpr float kJoystickAlpha = 0.5f;
  /// Speed of "PlayerInBed" at the reset: played backward so fast it is at its start at once.
  static constexpr float kRewindSpeed = -50.0f;

  engine::UiImage* blackScreenTexture = nullptr;  ///< full-screen black image, faded in
  engine::SceneObject* daysCountHolder = nullptr;  ///< carries startNewDay and resetDay
  engine::SceneObject* playerBedAnim = nullptr;    ///< the in-bed rig's clip player ("PlayerInBed")
  engine::SceneObject* playerInBedCam = nullptr;   ///< the in-bed camera rig
  engine::SceneObject* Brekka = nullptr;           ///< the enemy, carries EnemyAIBrekka
  engine::Transform* BrekkaStartPos = nullptr;     ///< her position at the start of a day
  engine::SceneObject* Player = nullptr;           ///< the player
  engine::Transform* PlayerStartPos = nullptr;     ///< the player's position and rotation in bed
  engine::Transform* playerCam = nullptr;          ///< the player's camera; its local rotation is cleared
  engine::SceneObject* joystick = nullptr;         ///< the on-screen stick, hidden at the reset
  engine::UiImage* joystickTexture = nullptr;      ///< the stick's knob
  engine::UiImage* joystickRingTexture = nullptr;  ///< the stick's ring
  engine::SceneObject* crouchButton = nullptr;     ///< hidden at the reset
  engine::SceneObject* optionButton = nullptr;     ///< hidden at the reset
  engine::SceneObject* mittPrick = nullptr;        ///< the centre dot, hidden
  engine::SceneObject* allBedButtons = nullptr;    ///< the hide-under-bed buttons' holder, shown
  engine::SceneObject* dropButtonHolder = nullptr;   ///< shown at the reset
  engine::SceneObject* shootButtonHolder = nullptr;  ///< shown at the reset
  engine::SceneObject* dropButton = nullptr;         ///< hidden at the reset
  engine::SceneObject* remoteAndSprayButtonParent = nullptr;  ///< shown at the reset
  engine::SceneObject* furnitureHolder = nullptr;  ///< carries furnitureControlls
  std::vector<engine::SceneObject*> beartraps;     ///< the last bear-trap sweep (see sweepBearTraps)
  engine::SceneObject* bedCam1Holder = nullptr;    ///< active while the player hides under bed 1
  engine::SceneObject* bedCam2Holder = nullptr;    ///< active while the player hides under bed 2
  engine::SceneObject* bedCam3Holder = nullptr;    ///< active while the player hides under bed 3
  engine::SceneObject* bedCam1 = nullptr;          ///< under-bed camera 1, carries bedEyes
  engine::SceneObject* bedCam2 = nullptr;          ///< under-bed camera 2, carries bedEyes2
  engine::SceneObject* bedCam3 = nullptr;          ///< under-bed camera 3, carries bedEyes3
  engine::SceneObject* bedButton1 = nullptr;       ///< hide button 1, carries bedButton
  engine::SceneObject* bedButton2 = nullptr;       ///< hide button 2, carries bedButton2
  engine::SceneObject* bedButton3 = nullptr;       ///< hide button 3, carries bedButton3
  engine::SceneObject* playerStop = nullptr;       ///< "Main Camera", found when the player leaves the bed
  CameraFollowExample* playerStopscript = nullptr;  ///< its touch look; the pitch is cleared
  engine::SceneObject* DoorHolder = nullptr;       ///< carries openDoors
  engine::SceneObject* PickUpHolder = nullptr;     ///< carries pickUp
  engine::SceneObject* soundHolder2 = nullptr;     ///< carries backgroundSound, faded out
  engine::SceneObject* teddyMusicHolder = nullptr;       ///< carries fadeUpDownTeddyMusic
  engine::SceneObject* brekkaHuntMusicHolder = nullptr;  ///< carries fadeUpDownBrekkaHunt
  engine::SceneObject* bastuSteamHolder = nullptr;       ///< sauna steam, switched off
  engine::SceneObject* spraySoundholder = nullptr;       ///< pepper-spray sound, switched off

  /// The under-bed end of day; the enemy brain starts it on this component when she finds the
  /// player under a bed, once per catch.
  virtual engine::Sequence EndDayUnderBed();
  /// Destroys every bear trap that caught the player (tag "BearTrapActivated").
  void beartrapDestroy();

 private:
  void reportReferences() const;
  void blackOut();
  void leaveBed();
  void bedPass();
  template <typename Eyes>
  void leaveBedCamera(engine::SceneObject* holder, engine::SceneObject* camera, glm::vec3 angles);
  template <typename Button>
  void leaveBedButton(engine::SceneObject* button);
  void setPlayerTaken(bool taken);
  void resetAndNextDay();
  void putBackInBed();
  void switchControls();
  void resetBrekka();
  void rewindBedClip();
  void startNextDay();
};

}  // namespace brekka
