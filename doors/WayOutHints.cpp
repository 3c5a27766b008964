/*
 * Shows a message when the player enters a volume, then sinks and hides it on a timer. The volume
 * activates the message object and sets travelDown on whichever of the two text components it
 * carries. From there the text's own update counts down, and on expiry puts height and timer back
 * before switching its object off.
 */
#include "doors/WayOutHints.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Tags.h"

namespace brekka {
namespace {

struct TextVariant {
  std::string_view name;
  float restY;
};

// Indexed by Variant - 1, so the order must match the numbers behind the two aliases in the
// header.
constexpr TextVariant kVariants[] = {{"TextInactivate", 14.15f}, {"TextInactive2", 14.27f}};

}  // namespace

template <int Variant>
const std::string_view SinkingText<Variant>::kTypeName = kVariants[Variant - 1].name;
template <int Variant>
const float SinkingText<Variant>::kRestY = kVariants[Variant - 1].restY;

template <int Variant>
void SinkingText<Variant>::registerType(engine::ComponentRegistry& registry) {
  registry.add<SinkingText>().field("travelDown", &SinkingText::travelDown).field("timer", &SinkingText::timer);
}

template <int Variant>
void SinkingText<Variant>::start() {
  setLocalY(kRestY);
  travelDown = true;
}

template <int Variant>
void SinkingText<Variant>::update() {
  if (!travelDown) return;
  timer -= time().deltaTime();
  // The sinking is per frame, not per second: at 60 frames a second, 3 s lowers the text by about
  // 0.18.
  setLocalY(transform().localPosition().y - kSinkPerFrame);
  if (timer >= 0.0f) return;
  travelDown = false;
  // Refilled here because start runs once; without this a later showing would end on its first
  // frame.
  timer = kShowSeconds;
  setLocalY(kRestY);
  object().setActive(false);
}

template <int Variant>
void SinkingText<Variant>::setLocalY(float y) {
  glm::vec3 p = transform().localPosition();
  p.y = y;
  transform().setLocalPosition(p);
}

template class SinkingText<1>;
template class SinkingText<2>;

void NeedToGetOuttrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<NeedToGetOuttrigger>().field("needToGetOutText", &NeedToGetOuttrigger::needToGetOutText);
}

// Removing its own object is what makes the volume fire once.
void NeedToGetOuttrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (needToGetOutText) {
    needToGetOutText->setActive(true);
    if (auto* text = needToGetOutText->getComponent<TextInactivate>()) text->travelDown = true;
    if (auto* text = needToGetOutText->getComponent<TextInactive2>()) text->travelDown = true;
    engine().journal().post("message " + needToGetOutText->name());
  }
  // Outside the check above, so the volume goes even when no message is set.
  scene().destroy(object());
}

void registerWayOutHints(engine::ComponentRegistry& registry) {
  TextInactivate::registerType(registry);
  TextInactive2::registerType(registry);
  NeedToGetOuttrigger::registerType(registry);
}

}  // namespace brekka
