#include "app/ContentSetup.h"

namespace app {

void registerAllComponentTypes(engine::ComponentRegistry& registry) { (void)registry; }

void prepareEngine(engine::Engine& engine, const std::filesystem::path& contentRoot) {
  (void)engine;
  (void)contentRoot;
}

}  // namespace app
