// libFuzzer target: a scene file of arbitrary bytes goes through the real loader.
// It must be refused or loaded, and a loaded scene's templates copied, without a crash or leak.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/SceneFileFixture.h"

namespace {
void quiet(std::string_view) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogSink(quiet);
  scene_fixture::Loaded game;
  game.content.buildList({"Fuzz"});
  game.content.scene("Fuzz", std::string(reinterpret_cast<const char*>(data), size));
  game.content.templateFile("Lamp", R"({"children": [{"name": "Bulb"}],
      "components": [{"type": "Mover", "fields": {"target": "Bulb", "marker": "Lamp"}}]})");
  std::vector<engine::SceneError> errors;
  if (!game.manager->readBuildList(errors)) return 0;
  if (!game.manager->loadNow("Fuzz").empty()) return 0;
  for (const engine::JsonTemplate* tmpl : game.manager->templates().all()) {
    game.driver.scene().instantiate(*tmpl, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  }
  game.driver.frames(2);
  return 0;
}
