#pragma once
// The caught sequences: what happens between losing the day and the end of day.
//
// One faceBrekka runs per catch. The view turns one step in every frame the catch flag is set
// (the update turns it while the sequence waits), and the sequence starts the end of day once.

#include <string_view>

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
class EnemyAIBrekka;

/// Turns the view to Brekka and ends the day after a catch or a deadly fall; on the player.
/// The catch sets brekkaTakePlayer and startFOV; the first-person controller starts fallingDead.
class playerCaught : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerCaught";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Field of view, degrees, at which the catch zoom stops.
  static constexpr float kZoomedFov = 30.0f;
  /// Zoom rate, degrees per second.
  static constexpr float kZoomRate = 100.0f;
  /// Field of view, degrees, the struck catch puts back before the death animation.
  static constexpr float kDeathFov = 60.0f;

  engine::Ref<engine::SceneObject> Death;  ///< death overlay, shown by fallingDead
  bool brekkaTakePlayer = false;         ///< Brekka holds the player; set by her catch, cleared here
  engine::Ref<engine::Transform> brekka;     ///< Brekka, carries EnemyAIBrekka
  engine::Ref<engine::Transform> brekkaEye;  ///< her eye point; the view turns towards it
  engine::Ref<engine::Transform> playerEye;  ///< the player's view pivot that turns
  float speed = 1.0f;                      ///< turning rate of the view, radians per second
  engine::Ref<engine::SceneObject> joystick;       ///< movement stick, hidden when caught
  engine::Ref<engine::SceneObject> swipe;          ///< look pad, hidden when caught
  engine::Ref<engine::SceneObject> duckaKnapp;     ///< crouch button, hidden when caught
  engine::Ref<engine::SceneObject> optionButton;   ///< options button, hidden when caught
  engine::Ref<engine::SceneObject> trapButton;     ///< bear-trap button, hidden when caught
  engine::Ref<engine::SceneObject> trapBar;        ///< bear-trap bar, hidden when caught
  engine::Ref<engine::SceneObject> bedButton1;     ///< hide-under-bed button 1, hidden when caught
  engine::Ref<engine::SceneObject> bedButton2;     ///< hide-under-bed button 2, hidden when caught
  engine::Ref<engine::SceneObject> bedButton3;     ///< hide-under-bed button 3, hidden when caught
  engine::Ref<engine::SceneObject> CoffinButton1;  ///< house coffin button, hidden at a catch only
  engine::Ref<engine::SceneObject> CoffinButton2;  ///< backyard coffin button, hidden at a catch only
  engine::Ref<engine::SceneObject> CarButton;      ///< car button, hidden at a catch only
  engine::Ref<engine::UiImage> removeBar;          ///< bear-trap removal bar; emptied when caught
  engine::Ref<engine::SceneObject> playerHukaKnapp;       ///< carries playerCrawl
  engine::Ref<engine::SceneObject> footstepScriptHolder;  ///< carries Footsteps
  engine::Ref<engine::SceneObject> player;      ///< the player, carries FPSControllerNEW; inactive while hiding
  engine::Ref<engine::SceneObject> dooropener;  ///< carries openDoors
  engine::Ref<engine::SceneObject> seeHolder;   ///< carries pickUp
  engine::Ref<engine::SceneObject> playerStop;  ///< "Main Camera", found at start; its field of view zooms
  engine::Ref<CameraFollowExample> playerStopscript;  ///< touch look on playerStop, found at start; disabled when caught
  engine::Ref<engine::SceneObject> MainCam;     ///< carries the clip player with "PlayerDie"
  bool startFOV = false;                      ///< the catch zoom runs; set by her catch
  bool stopFOV = false;                       ///< the catch zoom reached kZoomedFov
  engine::Ref<engine::SceneObject> soundHolder;  ///< carries soundEffects
  bool soundPlaying = false;  ///< the caught sound has started; stays set for the rest of the run
  /// Carries endDay, playerInBeartrap, InventoryController and brekkaRestart.
  engine::Ref<engine::SceneObject> gameController;

  /// Engine call, once: finds playerStop and playerStopscript.
  void start() override;
  /// Engine call, every frame: hiding flags, the catch, the zoom.
  void update() override;
  /// Engine call: deactivation stops the running faceBrekka, so the next catch frame starts another.
  void onDisable() override;

  /// The catch: turn to her, take the controls, the caught sound, the end of day. Started by update.
  engine::Sequence faceBrekka();
  /// The death after a deadly fall; the first-person controller starts it on this component.
  virtual engine::Sequence fallingDead();

 private:
  EnemyAIBrekka* brain() const;
  void clearHidingFlags(EnemyAIBrekka& enemy) const;
  void turnStep();
  void zoom();
  void stopPlayer();
  void hideControls(bool coffinAndCar);
  void setPlayerTaken();
  void playCaughtSound();
  void playDeathClip();
  void setFov(float degrees);
  float fov() const;
  void startEndDay();

  bool facing_ = false;  ///< a faceBrekka runs; the update turns the view for it
};

}  // namespace brekka
