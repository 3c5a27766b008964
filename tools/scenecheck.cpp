// scenecheck: validates scene files and the content contract, as the game would load them.
//   scenecheck [--content DIR] [--partial] [SCENE...]
// A SCENE is a name from the build list or a path to its file; with none, the whole build list.
// --partial is for test rooms: unset required references are listed as warnings, not problems.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/scene/ContentCheck.h"

namespace {

int usage() {
  std::cerr << "usage: scenecheck [--content DIR] [--partial] [SCENE...]\n"
               "  checks the scenes (default: every scene of DIR/scenes/build.json; DIR defaults to content)\n"
               "  --partial: a test room; unset required references are warnings, not problems\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path content = "content";
  std::vector<std::string> scenes;
  bool partial = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--partial") {
      partial = true;
    } else if (arg == "--help" || arg.starts_with("-")) {
      return usage();
    } else if (arg.ends_with(".json")) {
      std::filesystem::path file(arg);
      if (file.has_parent_path() && file.parent_path().has_parent_path()) content = file.parent_path().parent_path();
      scenes.push_back(file.stem().string());
    } else {
      scenes.push_back(arg);
    }
  }
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  engine::ContentCheckSetup setup{&registry, content, [&content](engine::Engine& e) { app::prepareEngine(e, content); }};
  std::vector<engine::SceneError> unset;
  if (partial) setup.unsetReferences = &unset;
  std::vector<engine::SceneError> errors = engine::checkContent(setup, scenes);
  for (const auto& e : unset) std::cout << "warning: " << e.text() << "\n";
  for (const auto& e : errors) std::cout << e.text() << "\n";
  if (!errors.empty()) {
    std::cout << errors.size() << " problem(s) found\n";
    return 1;
  }
  std::cout << "scenes are clean\n";
  return 0;
}
