#pragma once
// The volumes that drive the spider (enemy/spiderControll.h): what wakes it, what calls off its
// hunt, its bite, and its arrival at its plate, its nest and its retreat point.
//
// Waking: the player walking into a wake volume sends it (unless it eats or hunts already) to the meat on its plate while there is
// meat there, else at the player; the volume then switches itself off (the spider switches it on
// again once it may wake again). Walking out of the leave volume calls a hunt off: it retreats,
// waits and goes home. Its contacts ride on it: the player one bites, the food one stops each run
// where that run ends; home again, it may be woken by the second wake volume.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class spiderControll;

/// The shared shape: a volume or contact that acts on the spider.
class SpiderVolume : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> spider;  ///< carries spiderControll

 protected:
  /// The living spider, or nullptr (a missing one is logged once).
  spiderControll* liveSpider();

 private:
  bool logged_ = false;
};

/// A wake volume in the tunnel by the nest (`inactivateSpiderTrigger`, `spiderTrigger2`).
class spiderWakeVolume : public SpiderVolume {
 public:
  static constexpr std::string_view kTypeName = "spiderWakeVolume";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: the player ("Player") coming in wakes the spider; the volume switches off.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// The volume round the tunnel (`leavetrigger`).
class spiderLeaveVolume : public SpiderVolume {
 public:
  static constexpr std::string_view kTypeName = "spiderLeaveVolume";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: the player going out calls a hunt off.
  void onTriggerExit(engine::SceneObject& other) override;
};

/// The spider's player contact (`playerCollider`): it bites what it reaches.
class spiderBiteContact : public SpiderVolume {
 public:
  static constexpr std::string_view kTypeName = "spiderBiteContact";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: touching the player attacks.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// The spider's food contact (`foodCollider`): each run ends at its goal's volume.
class spiderFoodContact : public SpiderVolume {
 public:
  static constexpr std::string_view kTypeName = "spiderFoodContact";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> plate;    ///< the food plate's volume: the run for food ends, it eats
  engine::Ref<engine::SceneObject> nest;     ///< the nest's volume: the run home ends
  engine::Ref<engine::SceneObject> retreat;  ///< the retreat point's volume: it waits there

  /// Engine calls: reaching a goal, or standing in one when a run to it begins.
  void onTriggerEnter(engine::SceneObject& other) override;
  void onTriggerStay(engine::SceneObject& other) override;

 private:
  void arrive(const engine::SceneObject& other);
};

}  // namespace brekka
