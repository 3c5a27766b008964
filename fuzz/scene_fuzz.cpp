// libFuzzer target: a scene file of arbitrary bytes goes through the real loader.
// It must be refused or loaded, and a loaded scene's templates copied, without a crash or leak.
// The loader's compact JSON tree must also read every input as the library's document does
// (but refuse what nests too deep).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/JsonTree.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/SceneFileFixture.h"

namespace {
void quiet(std::string_view) {}

// The library's own document of the text, or its refusal as the loader words it.
std::optional<engine::Json> libraryDocument(const std::string& text, engine::SceneError& error) {
  try {
    return engine::Json::parse(text, nullptr, true, true);
  } catch (const engine::Json::exception& e) {
    error = engine::parseFailure(text, "Fuzz.json", e);
    return std::nullopt;
  }
}

// Same value, or the same refusal with the same message; the tree alone refuses text nested
// too deep. Anything else is a fault of the tree.
void checkTreeAgreesWithDocument(const std::string& text) {
  engine::SceneError treeError;
  engine::SceneError documentError;
  std::optional<engine::JsonTree> tree = engine::JsonTree::parse(text, "Fuzz.json", treeError);
  std::optional<engine::Json> document = libraryDocument(text, documentError);
  if (!tree && document && treeError.message.find("nest deeper than") != std::string::npos) return;
  if (tree.has_value() != document.has_value()) std::abort();
  if (tree && tree->root().toJson() != *document) std::abort();
  if (!tree && treeError.text() != documentError.text()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::setLogSink(quiet);
  checkTreeAgreesWithDocument(std::string(reinterpret_cast<const char*>(data), size));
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
