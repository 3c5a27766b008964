#pragma once
// The hints that tell a new player to find a way out: a volume that shows its message the first
// time the player walks into it, and the message, which sinks a little and hides itself 3 s later.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// A message that sinks and hides itself; `TextInactivate` and `TextInactive2` differ only in
/// the height they rest at.
template <int Variant>
class SinkingText : public engine::Component {
 public:
  static const std::string_view kTypeName;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The local height the message starts each showing at.
  static const float kRestY;
  /// How far it sinks each frame, in local units.
  static constexpr float kSinkPerFrame = 0.001f;
  /// Seconds a message shows.
  static constexpr float kShowSeconds = 3.0f;

  bool travelDown = false;     ///< it is showing and sinking
  float timer = kShowSeconds;  ///< seconds it still shows

  /// Engine call, once: puts it at its height and starts it.
  void start() override;
  /// Engine call, every frame: sinks it, and hides it when its time is up.
  void update() override;

 private:
  void setLocalY(float y);
};

using TextInactivate = SinkingText<1>;
using TextInactive2 = SinkingText<2>;

extern template class SinkingText<1>;
extern template class SinkingText<2>;

/// The volume that shows a way-out message once, then removes itself.
class NeedToGetOuttrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "NeedToGetOuttrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> needToGetOutText;  ///< the message, with TextInactivate or TextInactive2

  /// Engine call: the player walking in shows the message.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// Registers the messages and the volume; called by the folder's registration.
void registerWayOutHints(engine::ComponentRegistry& registry);

}  // namespace brekka
