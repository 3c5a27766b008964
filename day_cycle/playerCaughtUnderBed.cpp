#include "day_cycle/playerCaughtUnderBed.h"

namespace brekka {

void playerCaughtUnderBed::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerCaughtUnderBed>();
}

engine::Sequence playerCaughtUnderBed::EndDayUnderBed() { co_return; }

}  // namespace brekka
