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

  engine::Ref<engine::UiImage> blackScreenTexture;  ///< full-screen black image, faded in
  engine::Ref<engine::SceneObject> daysCountHolder;  ///< carries startNewDay and resetDay
  engine::Ref<engine::SceneObject> playerBedAnim;    ///< the in-bed rig's clip player ("PlayerInBed")
  engine::Ref<engine::SceneObject> playerInBedCam;   ///< the in-bed camera rig
  engine::Ref<engine::SceneObject> Brekka;           ///< the enemy, carries EnemyAIBrekka
  engine::Ref<engine::Transform> BrekkaStartPos;     ///< her position at the start of a day
  engine::Ref<engine::SceneObject> Player;           ///< the player
  engine::Ref<engine::Transform> PlayerStartPos;     ///< the player's position and rotation in bed
  engine::Ref<engine::Transform> playerCam;          ///< the player's camera; its local rotation is cleared
  engine::Ref<engine::SceneObject> joystick;         ///< the on-screen stick, hidden at the reset
  engine::Ref<engine::UiImage> joystickTexture;      ///< the stick's knob
  engine::Ref<engine::UiImage> joystickRingTexture;  ///< the stick's ring
  engine::Ref<engine::SceneObject> crouchButton;     ///< hidden at the reset
  engine::Ref<engine::SceneObject> optionButton;     ///< hidden at the reset
  engine::Ref<engine::SceneObject> mittPrick;        ///< the centre dot, hidden
  engine::Ref<engine::SceneObject> allBedButtons;    ///< the hide-under-bed buttons' holder, shown
  engine::Ref<engine::SceneObject> dropButtonHolder;   ///< shown at the reset
  engine::Ref<engine::SceneObject> shootButtonHolder;  ///< shown at the reset
  engine::Ref<engine::SceneObject> dropButton;         ///< hidden at the reset
  engine::Ref<engine::SceneObject> remoteAndSprayButtonParent;  ///< shown at the reset
  engine::Ref<engine::SceneObject> furnitureHolder;  ///< carries furnitureControlls
  std::vector<engine::Ref<engine::SceneObject>> beartraps;     ///< the last bear-trap sweep (see sweepBearTraps)
  engine::Ref<engine::SceneObject> bedCam1Holder;    ///< active while the player hides under bed 1
  engine::Ref<engine::SceneObject> bedCam2Holder;    ///< active while the player hides under bed 2
  engine::Ref<engine::SceneObject> bedCam3Holder;    ///< active while the player hides under bed 3
  engine::Ref<engine::SceneObject> bedCam1;          ///< under-bed camera 1, carries bedEyes
  engine::Ref<engine::SceneObject> bedCam2;          ///< under-bed camera 2, carries bedEyes2
  engine::Ref<engine::SceneObject> bedCam3;          ///< under-bed camera 3, carries bedEyes3
  engine::Ref<engine::SceneObject> bedButton1;       ///< hide button 1, carries bedButton
  engine::Ref<engine::SceneObject> bedButton2;       ///< hide button 2, carries bedButton2
  engine::Ref<engine::SceneObject> bedButton3;       ///< hide button 3, carries bedButton3
  engine::Ref<engine::SceneObject> playerStop;       ///< "Main Camera", found when the player leaves the bed
  engine::Ref<CameraFollowExample> playerStopscript;  ///< its touch look; the pitch is cleared
  engine::Ref<engine::SceneObject> DoorHolder;       ///< carries openDoors
  engine::Ref<engine::SceneObject> PickUpHolder;     ///< carries pickUp
  engine::Ref<engine::SceneObject> soundHolder2;     ///< carries backgroundSound, faded out
  engine::Ref<engine::SceneObject> teddyMusicHolder;       ///< carries fadeUpDownTeddyMusic
  engine::Ref<engine::SceneObject> brekkaHuntMusicHolder;  ///< carries fadeUpDownBrekkaHunt
  engine::Ref<engine::SceneObject> bastuSteamHolder;       ///< sauna steam, switched off
  engine::Ref<engine::SceneObject> spraySoundholder;       ///< pepper-spray sound, switched off

  /// The under-bed end of day; the enemy brain starts it on this component when she finds the
  /// player under a bed, once per catch.
  virtual engine::Sequence EndDayUnderBed();
  /// Destroys every bear trap that caught the player (tag "BearTrapActivated").
  void beartrapDestroy();

 private:
  void chaseMusicCaught(bool caught);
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
