#pragma once
// A body that lies only briefly: 5 s after its object is created it is replaced by a ragdoll
// copy at the same pose.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On a short-lived ragdoll template; replaces its own object by a copy of `brekkaRagdoll`.
class spawnRagdoll : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "spawnRagdoll";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds the body lies before it is replaced.
  static constexpr float kLieSeconds = 5.0f;

  const engine::Template* brekkaRagdoll = nullptr;  ///< the ragdoll that replaces this object

  /// Engine call: starts `waitToReplace`.
  void start() override;
  /// Waits 5 s, places the ragdoll copy and destroys this object.
  virtual engine::Sequence waitToReplace();
};

}  // namespace brekka
