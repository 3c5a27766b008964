#include "day_cycle/brekkaRestart.h"

namespace brekka {

void brekkaRestart::registerType(engine::ComponentRegistry& registry) {
  registry.add<brekkaRestart>()
      .field("startTimer", &brekkaRestart::startTimer)
      .field("playerFallDead", &brekkaRestart::playerFallDead);
}

void brekkaRestart::setTime() {}

}  // namespace brekka
