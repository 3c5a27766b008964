#pragma once
// The mannequin of the sewing room: when the player comes near, its head turns after them for
// 5 s, with a creak, and 35 s after the first time the head is gone.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the mannequin's head, which carries the trigger volume around the mannequin.
class manikinMove : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "manikinMove";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds the head turns after an entry, and seconds more until the head is gone.
  static constexpr double kTurnSeconds = 5.0;
  static constexpr double kRemoveSeconds = 30.0;

  bool startStopMoving = false;  ///< the head turns after the player
  bool soundPlayed = false;      ///< its sound has played (once)
  engine::Ref<engine::Transform> player;         ///< the scene object "Player", found at start
  int damping = 2;                               ///< turning factor
  engine::Ref<engine::SceneObject> soundHolder;  ///< "SoundEffects", carrying soundEffects; found at start

  /// Engine call: finds "Player" and "SoundEffects".
  void start() override;
  /// Engine call, every frame: turns the head while startStopMoving.
  void update() override;
  /// Engine call: the player ("Player") coming in starts a turn (and its sound, the first time).
  void onTriggerEnter(engine::SceneObject& other) override;
  /// One entry's turn: 5 s, then 30 s more until the head is destroyed.
  engine::Sequence Timer();
};

}  // namespace brekka
