#pragma once
// The window's two volumes, one under it on each side: while the player stands in one, the door
// dispatcher may jump the player through the window that way. `CanJumpOut` stands inside the
// kitchen and sets openDoors' canJumpOut; `CanJumpIn` stands outside and sets canJumpIn. Each sets
// its flag when an object tagged "Player" enters and clears it when that object leaves (a player
// switched off for the jump leaves too).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class openDoors;

/// What the two volumes share; each names the flag of openDoors it keeps.
class WindowJumpVolume : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> player;  ///< carries openDoors (the player's door opener)

  /// Engine call: the player came in; sets the flag.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: the player left; clears the flag.
  void onTriggerExit(engine::SceneObject& other) override;

 protected:
  /// Declares the fields of a volume type T.
  template <typename T>
  static void registerFields(engine::ComponentRegistry& registry);

 private:
  /// The flag of `doors` this volume keeps.
  virtual bool& flag(openDoors& doors) const = 0;
  void mark(const engine::SceneObject& other, bool inside) const;
};

/// The volume inside, under the window: the player can jump out.
class CanJumpOut final : public WindowJumpVolume {
 public:
  static constexpr std::string_view kTypeName = "CanJumpOut";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 private:
  bool& flag(openDoors& doors) const override;
};

/// The volume outside, under the window: the player can jump in.
class CanJumpIn final : public WindowJumpVolume {
 public:
  static constexpr std::string_view kTypeName = "CanJumpIn";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 private:
  bool& flag(openDoors& doors) const override;
};

}  // namespace brekka
