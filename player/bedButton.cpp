/*
 * Makes the PlayerHiding flag known to the component registry by name.
 */
#include "player/bedButton.h"

namespace brekka {

void bedButton::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedButton>().field("PlayerHiding", &bedButton::PlayerHiding);
}

}  // namespace brekka
