#pragma once
// The two volumes at the sauna heater's switch, one implementation: `TriggerBastuOn` activates
// the steam when the player walks in, `TriggerBastuOff` deactivates it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Tags.h"

namespace brekka {

/// On a trigger volume by the sauna; an object tagged "Player" entering sets `bastuSteam`
/// active (`SteamOn`) or inactive.
template <bool SteamOn>
class TriggerBastu : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = SteamOn ? "TriggerBastuOn" : "TriggerBastuOff";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry) {
    registry.add<TriggerBastu>().field("bastuSteam", &TriggerBastu::bastuSteam);
  }

  engine::Ref<engine::SceneObject> bastuSteam;  ///< the sauna's steam

  /// Engine call: the player switches the steam.
  void onTriggerEnter(engine::SceneObject& other) override {
    if (other.compareTag(kPlayerTag) && bastuSteam) bastuSteam->setActive(SteamOn);
  }
};

using TriggerBastuOn = TriggerBastu<true>;
using TriggerBastuOff = TriggerBastu<false>;

}  // namespace brekka
