#pragma once
// The game-over scenes. The day controller starts one when the days run out: Brekka over the
// player in the guest bedroom, the guillotine, the car in the garage, the front yard's set (which
// plays itself), or the practice level's short game over. Each staged scene fades in from black on
// its set, goes black again, shows the game-over text and goes back to the menu through FetchAds.
// Each posts "game over scene N" (or "game over practice") as it starts.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/ObjectNames.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace brekka {

/// Plays one of the four game-over scenes, or the practice level's game over; on the game controller.
class playerDead : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerDead";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The knocked-out enemy's ragdoll copies, removed as a scene starts.
  static constexpr std::string_view kRagdollName = kRagdollCloneName;
  static constexpr std::string_view kForceRagdollName = "BrekkaForceRagdoll(Clone)";
  /// The car's loose bumper and its bonnet, looked up by name in scene 3.
  static constexpr std::string_view kBumperName = "CarBumper";
  static constexpr std::string_view kBonnetName = "MotorhuvCar";

  engine::Ref<engine::SceneObject> Death;               ///< the player's body in bed, scene 1
  engine::Ref<engine::UiImage> blackScreenTexture;      ///< full-screen black image, cross-faded
  float fadeBlackSpeed = 1.0f;                          ///< not read
  engine::Ref<engine::SceneObject> cam1;                ///< scene 1: the player's view from the pillow
  engine::Ref<engine::SceneObject> cam2;                ///< scene 1: the view of the bed
  engine::Ref<engine::SceneObject> endScene2;           ///< the guillotine's set
  engine::Ref<engine::SceneObject> PlayerendScene3;     ///< the player's set in the garage
  engine::Ref<engine::SceneObject> player;              ///< the player, hidden in scene 1
  engine::Ref<engine::SceneObject> brekka;              ///< the enemy
  engine::Ref<engine::SceneObject> brekkaOverPlayer;    ///< Brekka leaning over the player, scene 1
  engine::Ref<engine::SceneObject> brekkaOverPlayerAnim;  ///< its clip player ("BrekkaEnd")
  engine::Ref<engine::Transform> BrekkaEndPos;          ///< where the enemy stands in scene 1
  engine::Ref<engine::SceneObject> cellarDoor;          ///< hidden in scenes 1 to 3
  engine::Ref<engine::SceneObject> gameController;      ///< carries playerInBeartrap and FetchAds
  engine::Ref<engine::SceneObject> bloodscreenEnd;      ///< blood overlay of scenes 1 to 3
  engine::Ref<engine::SceneObject> gameOverText;        ///< the game-over text
  engine::Ref<engine::UiImage> gameOverTexture;         ///< its picture, faded out before the menu
  engine::Ref<engine::SceneObject> soundHolder;         ///< scene 1's sound
  engine::Ref<engine::SceneObject> musicHolder;         ///< the ordinary music, hidden
  engine::Ref<engine::SceneObject> musicHolderNM;       ///< the nightmare music, hidden
  engine::Ref<engine::SceneObject> BGnoiceHolder;       ///< the house's background noise, hidden in scene 2
  engine::Ref<engine::SceneObject> carEngineSound;      ///< scene 3: the engine running
  engine::Ref<engine::SceneObject> carEngineStart;      ///< scene 3: the engine starting
  engine::Ref<engine::SceneObject> carCrashSound;       ///< scene 3: the crash
  engine::Ref<engine::SceneObject> brekkaLaughSound;    ///< scene 3: her laugh
  engine::Ref<engine::SceneObject> playerInBed;         ///< the in-bed rig, hidden in scenes 1 to 3
  bool endSceneRunning = false;   ///< scene 1 runs; the enemy's knock-downs make no ragdoll then
  bool endSceneRunning2 = false;  ///< scene 2 runs
  bool endSceneRunning3 = false;  ///< scene 3 runs
  engine::Ref<engine::SceneObject> giljoAnimHolder;     ///< the guillotine's clip player ("giljotinOn")
  engine::Ref<engine::SceneObject> giljoSoundHolder;    ///< the guillotine's sound
  engine::Ref<engine::SceneObject> brekkaAnimHolder;    ///< Brekka's clip player in scene 2
  engine::Ref<engine::SceneObject> brekkaInCar;         ///< Brekka at the wheel, scene 3
  engine::Ref<engine::SceneObject> Motorhuv;            ///< the bonnet's clip player ("motorhuvClose")
  engine::Ref<engine::SceneObject> Car;                 ///< the car's clip player ("CarReverse", "CarForward")
  engine::Ref<engine::SceneObject> carReverseSound;     ///< scene 3: reversing
  engine::Ref<engine::SceneObject> carForwardSound;     ///< scene 3: driving at the player
  engine::Ref<engine::SceneObject> carSensors;          ///< the car's trigger volumes, hidden in scene 3
  engine::Ref<engine::SceneObject> carBumper;           ///< the car's bumper
  engine::Ref<engine::Transform> CarStartPos;           ///< where the car is put in scene 3
  engine::Ref<engine::SceneObject> GameOverScene4;      ///< the whole of scene 4, which plays itself

  /// Game-over scenes 1 (Brekka over the player), 2 (the guillotine) and 3 (the car) and the
  /// practice level's game over; the day controller runs them on its own runner.
  virtual engine::Sequence startEndScene();
  virtual engine::Sequence startEndScene2();
  virtual engine::Sequence startEndScene3();
  virtual engine::Sequence gameOverNoBrekka();
  /// Game-over scene 4, in one call: its set carries the rest.
  virtual void startEndScene4();

  /// The close of every game over: the text for 4 s, its picture fading for 3 s, then the way
  /// back to the menu (FetchAds on gameController). Scene 4's set ends with it too.
  engine::Sequence showGameOver();

 private:
  void removeRagdolls();
  void stopMusic();
  void fadeBlack(float alpha, float seconds);
  void crossFadeClip(engine::SceneObject* holder, std::string_view clip);
  void playClip(engine::SceneObject* holder, std::string_view clip);
  void putBrekkaAtTheBed();
  void parkTheCar();
};

}  // namespace brekka
