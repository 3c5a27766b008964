#include "day_cycle/playerDead.h"

namespace brekka {

void playerDead::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerDead>().field("endSceneRunning", &playerDead::endSceneRunning);
}

engine::Sequence playerDead::startEndScene() { co_return; }
engine::Sequence playerDead::startEndScene2() { co_return; }
engine::Sequence playerDead::startEndScene3() { co_return; }
engine::Sequence playerDead::gameOverNoBrekka() { co_return; }
void playerDead::startEndScene4() {}

}  // namespace brekka
