#include "day_cycle/DayCycleTypes.h"

#include "day_cycle/startNewDay.h"
#include "day_cycle/BrekkaGoneText.h"
#include "day_cycle/playerDead.h"

namespace brekka {

void registerDayCycleTypes(engine::ComponentRegistry& registry) {
  startNewDay::registerType(registry);
  BrekkaGoneText::registerType(registry);
  playerDead::registerType(registry);
}

}  // namespace brekka
