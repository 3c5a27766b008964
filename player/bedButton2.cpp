/*
 * Registers the button of bed 2 with its PlayerHiding flag.
 */
#include "player/bedButton2.h"

namespace brekka {

void bedButton2::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedButton2>().field("PlayerHiding", &bedButton2::PlayerHiding);
}

}  // namespace brekka
