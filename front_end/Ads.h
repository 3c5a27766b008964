#pragma once
// The advertising front end. The day cycle asks it for an interstitial; its cadence comes with
// the ads work, so for now the request only exists.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The single ad component of the game; survives scene loads.
class Ads : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Ads";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Asks for an interstitial at this point of the game.
  virtual void ShowInterstitial();
};

}  // namespace brekka
