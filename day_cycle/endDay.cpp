#include "day_cycle/endDay.h"

namespace brekka {

void endDay::registerType(engine::ComponentRegistry& registry) {
  registry.add<endDay>();
}

engine::Sequence endDay::EndDay() { co_return; }

}  // namespace brekka
