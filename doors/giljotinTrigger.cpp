#include "doors/giljotinTrigger.h"

namespace brekka {

void giljotinTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<giljotinTrigger>().field("meloninPlace", &giljotinTrigger::meloninPlace);
}

}  // namespace brekka
