#pragma once
// Brekka's return after a knock-down. Only what the caught sequences and the ragdoll use exists
// yet; the countdown and the return come with the day-reset work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Brings Brekka back after a knock-down; on the game controller.
class brekkaRestart : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "brekkaRestart";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool startTimer = false;      ///< the return countdown runs; set by the faded ragdoll
  bool playerFallDead = false;  ///< the player died by a fall while she was down; set by the fall death

  /// Sets the countdown from the difficulty; the faded ragdoll calls it.
  virtual void setTime();
};

}  // namespace brekka
