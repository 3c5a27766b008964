/*
 * Registers the button of bed 3 with its PlayerHiding flag.
 */
#include "player/bedButton3.h"

namespace brekka {

void bedButton3::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedButton3>().field("PlayerHiding", &bedButton3::PlayerHiding);
}

}  // namespace brekka
