#pragma once
// The end of day after a catch in the open or a deadly fall: the ambience fades for 2 s, then the
// game scene "Scene" is loaded again, which restarts the game at day one, and an interstitial is
// asked for; the reload is journaled as "day N ends". The caught sequences start EndDay once per
// faceBrekka, so a flag lets only the first one through.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

class CameraFollowExample;

/// Reloads the game at day one after a catch or a fall; on the game controller.
class endDay : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "endDay";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds of fading ambience before the reload.
  static constexpr float kFadeOutSeconds = 2.0f;
  /// The game scene that the reload starts again.
  static constexpr std::string_view kGameScene = "Scene";

  bool enDayStart = false;                      ///< an EndDay runs; later starts end at once
  engine::Ref<engine::SceneObject> soundHolder2;  ///< carries backgroundSound, faded out
  engine::Ref<engine::SceneObject> playerStop;    ///< "Main Camera", found by EndDay
  engine::Ref<CameraFollowExample> playerStopscript;  ///< the touch look on playerStop, found by EndDay
  engine::Ref<engine::SceneObject> teddyMusicHolder;  ///< carries fadeUpDownTeddyMusic, told of the catch
  std::vector<engine::Ref<engine::SceneObject>> beartraps;      ///< the last bear-trap sweep (see sweepBearTraps)

  /// The end of day; the caught sequences start it on their own component, once per catch
  /// sequence. Ends at once while another one runs.
  virtual engine::Sequence EndDay();
  /// Destroys every bear trap that caught the player (tag "BearTrapActivated").
  void beartrapDestroy();

 private:
  void findLook();
  void reloadGame();
  void requestInterstitial();
};

}  // namespace brekka
