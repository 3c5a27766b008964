#pragma once
// The trigger volumes of hiding: the bed volumes that show a hide button, the crawl holes and the
// ventilation duct (no sight, no catch, no standing up inside), the hiding volumes, the volumes
// that take the crouch button away, and the wardrobe's inside. Each acts on the object tagged
// "Player" alone: her own colliders and loose things pass through them unnoticed.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;

/// Beside a bed (or a coffin, the car): shows the place's hide button while the player stands in
/// it. The player switched off inside (hidden there) has not left, so the button stays.
class bedTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "bedTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> button;  ///< the place's hide button

  void onTriggerEnter(engine::SceneObject& other) override;
  void onTriggerExit(engine::SceneObject& other) override;
};

/// A crawl hole: inside, she neither sees nor catches the player, and the crouch button is
/// hidden, so the player crawls out crouched.
class crawlHoleTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "crawlHoleTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> brekka;        ///< carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> brekkaEyes;    ///< her eye (switched off in the duct)
  engine::Ref<engine::SceneObject> crouchButton;  ///< hidden inside

  void onTriggerEnter(engine::SceneObject& other) override;
  void onTriggerExit(engine::SceneObject& other) override;

 protected:
  template <typename T>
  static void registerFields(engine::TypeBuilder<T>& type);
  /// The duct also puts her eye out while the player is in it.
  virtual bool hidesEyes() const { return false; }
};

/// The ventilation duct: a crawl hole that also switches her eye off while the player is in it.
class crawlVentilTrumma : public crawlHoleTrigger {
 public:
  static constexpr std::string_view kTypeName = "crawlVentilTrumma";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  bool hidesEyes() const override { return true; }
};

/// A hiding volume (the cupboard under the stairs): inside, no sight and no catch.
class hideTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "hideTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka

  void onTriggerEnter(engine::SceneObject& other) override;
  void onTriggerExit(engine::SceneObject& other) override;
};

/// Hides the crouch button while the player is in the volume (where standing is no use).
class hideCrouchButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "hideCrouchButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> crouchButton;  ///< hidden inside, shown on leaving

  void onTriggerEnter(engine::SceneObject& other) override;
  void onTriggerExit(engine::SceneObject& other) override;
};

/// A wardrobe's inside: the player counts as hiding (her sight shortens) but can still be caught,
/// since she opens the wardrobe when she followed the player there.
class gardeTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "gardeTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka

  void onTriggerEnter(engine::SceneObject& other) override;
  void onTriggerExit(engine::SceneObject& other) override;
};

/// Registers the hiding volumes.
void registerHidingTriggers(engine::ComponentRegistry& registry);

}  // namespace brekka
