#include "app/EventLog.h"

#include <cstdio>
#include <utility>

#include "day_cycle/playerCaught.h"
#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace app {
namespace {

using brekka::EnemyAIBrekka;

// " <name of her target>", or nothing before she has one.
std::string targetName(const EnemyAIBrekka& b) { return b.target ? " " + b.target->object().name() : ""; }

// The components the log reads; the first of each kind in the scene.
struct Watched {
  const EnemyAIBrekka* brain = nullptr;
  const brekka::startNewDay* days = nullptr;
  const brekka::playerCaught* caught = nullptr;
};

Watched find(const engine::Scene& scene) {
  Watched w;
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) continue;
    if (!w.brain) w.brain = object->getComponent<EnemyAIBrekka>();
    if (!w.days) w.days = object->getComponent<brekka::startNewDay>();
    if (!w.caught) w.caught = object->getComponent<brekka::playerCaught>();
  }
  return w;
}

// The titles of startNewDay by the day they announce; the last day's own title counts as day 5.
std::vector<std::pair<int, const engine::UiImage*>> titles(const brekka::startNewDay& d) {
  return {{1, d.day1}, {2, d.day2}, {3, d.day3}, {4, d.day4}, {5, d.day5}, {5, d.day5LastDay}, {6, d.day6}};
}

bool visible(const engine::UiImage* image) {
  return image && image->object().activeInHierarchy() && image->alpha() > 0.0f;
}

// Where a catch by Brekka took the player.
std::string catchPlace(const EnemyAIBrekka* brain) {
  if (brain && brain->playerCaughtLastTime) {
    if (brain->playerHidingInCoffin) return "caught in the house coffin";
    if (brain->playerHidingInCoffinBackyard) return "caught in the backyard coffin";
    return "caught in the open, struck";
  }
  return "caught in the open";
}

std::string bedOf(const EnemyAIBrekka& brain) {
  if (brain.hidingUnderBed1) return "caught under bed 1";
  if (brain.hidingUnderBed2) return "caught under bed 2";
  if (brain.hidingUnderBed3) return "caught under bed 3";
  return "caught under a bed";
}

// True once when `now` turns on; `last` keeps what the previous look saw.
bool risen(bool& last, bool now) {
  const bool rose = now && !last;
  last = now;
  return rose;
}

}  // namespace

std::string brekkaMode(const EnemyAIBrekka& b) {
  if (!b.isActiveAndEnabled()) return "off";
  if (b.hitByArrow) return "down arrow";
  if (b.hitByGun) return "down shotgun";
  if (b.bastuKilled) return "down sauna";
  if (b.attackingPlayer) return "catch";
  if (b.playerGetCaught) return "stopped";
  if (b.brekkaLookUnderBed) return "look-under-bed";
  if (b.brekkaIsFollow) return "chase";
  if (b.BrekkaSearching) return "search";
  if (b.brekkaHearObject) return "investigate";
  if (b.droppingBeartrap) return "trap";
  if (b.brekkaSeeLockedDoor) return "locked-door";
  if (b.brekkaSeeDoor) return "door";
  if (b.waypointStop) return "wait" + targetName(b);
  return "patrol" + targetName(b);
}

void EventLog::lateUpdate(engine::Engine& engine) {
  const double now = engine.time().time;
  const Watched w = find(engine.scene());
  if (w.days) watchTitles(now, *w.days);
  watchBrekka(now, w.brain);
  watchNoise(now, engine);
  if (w.caught && risen(taken_, w.caught->brekkaTakePlayer)) add(now, catchPlace(w.brain));
  if (w.brain && risen(underBed_, w.brain->brekkaLookUnderBed)) add(now, bedOf(*w.brain));
  if (w.brain && risen(fellDead_, w.brain->playerFallDeath)) add(now, "fell to death");
}

void EventLog::watchTitles(double time, const brekka::startNewDay& days) {
  // Day 5 has two titles (the last day's own); the day is shown while either is.
  std::map<int, bool> shown;
  for (const auto& [day, image] : titles(days)) shown[day] = shown[day] || visible(image);
  for (const auto& [day, on] : shown) {
    if (risen(titleShown_[day], on)) add(time, "day " + std::to_string(day) + " title shown");
  }
}

void EventLog::watchBrekka(double time, const EnemyAIBrekka* brain) {
  if (!brain) return;
  std::string mode = brekkaMode(*brain);
  if (mode == mode_) return;
  mode_ = std::move(mode);
  add(time, "brekka mode " + mode_);
}

void EventLog::watchNoise(double time, engine::Engine& engine) {
  const engine::SceneObject* marker = engine.scene().find(brekka::kNoiseMarkerName);
  const std::uint64_t id = marker ? marker->id() : 0;
  if (id == marker_) return;
  marker_ = id;
  if (!marker) return;
  const glm::vec3 p = marker->transform().position();
  char at[96];
  std::snprintf(at, sizeof at, "noise at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  add(time, at);
}

void EventLog::sceneLoaded(double time, const std::string& name) {
  mode_.clear();
  marker_ = 0;
  titleShown_.clear();
  taken_ = underBed_ = fellDead_ = false;
  add(time, "scene " + name + " loaded");
}

std::vector<EventLog::Event> EventLog::take() { return std::exchange(events_, {}); }

void EventLog::add(double time, std::string what) { events_.push_back({time, std::move(what)}); }

std::string eventLine(double time, const std::string& what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8.2f", time);
  return std::string(stamp) + "  " + what;
}

}  // namespace app
