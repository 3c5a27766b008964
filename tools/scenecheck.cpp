// scenecheck: validates scene files and the content contract, as the game would load them.
//   scenecheck [--content DIR] [--partial] [SCENE...]
//                                            check the scenes (all of the build list by default)
//   scenecheck [--content DIR] --unwired      list the component types no content uses
// A SCENE is the path of a scene file (in the build list or not) or a name of the build list.
// --partial is for test rooms: unset required references are listed as warnings, not problems.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

int usage() {
  std::cerr << "usage: scenecheck [--content DIR] [--partial] [SCENE...]\n"
               "       scenecheck [--content DIR] --unwired\n"
               "  checks each SCENE, the path of a scene file or a scene name of DIR/scenes/build.json\n"
               "  (default: every scene of the build list), and what components look up by name\n"
               "  --content DIR  the content folder, for the build list, templates, clips, sounds and\n"
               "                 pictures (default: the folder above the first scene file's folder,\n"
               "                 else ./content)\n"
               "  --partial      a test room: unset required references are warnings, not problems\n"
               "  --unwired      lists the registered component types that no scene of the build list\n"
               "                 and no template file uses\n";
  return 2;
}

struct Arguments {
  std::optional<fs::path> content;
  std::vector<std::string> scenes;
  bool unwired = false;
  bool partial = false;
};

std::optional<Arguments> parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) args.content = argv[++i];
    else if (arg == "--unwired") args.unwired = true;
    else if (arg == "--partial") args.partial = true;
    else if (arg.starts_with("-")) return std::nullopt;
    else args.scenes.push_back(arg);
  }
  if (args.unwired && !args.scenes.empty()) return std::nullopt;
  return args;
}

bool isThere(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// The folder above the scene file's folder: "content" for "content/scenes/Hall.json".
fs::path contentOf(const fs::path& sceneFile) { return fs::absolute(sceneFile).parent_path().parent_path(); }

fs::path contentRoot(const Arguments& args) {
  if (args.content) return *args.content;
  for (const std::string& scene : args.scenes) {
    if (isThere(scene)) return contentOf(scene);
  }
  return "content";
}

// Each SCENE as a file (when something is at that path) or a name of the build list; nullopt
// after saying why when it is neither.
std::optional<std::vector<engine::SceneToCheck>> resolve(const std::vector<std::string>& scenes,
                                                         const engine::ContentCheckSetup& setup) {
  engine::Engine probe;
  engine::SceneManager manager(probe, *setup.registry, setup.contentRoot);
  std::vector<engine::SceneError> listErrors;
  bool listed = manager.readBuildList(listErrors);
  std::vector<engine::SceneToCheck> targets;
  for (const std::string& scene : scenes) {
    if (isThere(scene)) {
      targets.push_back({"", scene});
    } else if (listed && manager.buildIndex(scene) >= 0) {
      targets.push_back({scene, {}});
    } else {
      fs::path list = setup.contentRoot / "scenes" / "build.json";
      std::cerr << "scenecheck: \"" << scene << "\" is neither a scene file (there is none at that path) nor a scene of "
                << list.string() << (listed ? "" : " (" + listErrors.front().message + ")") << "\n";
      return std::nullopt;
    }
  }
  return targets;
}

int check(engine::ContentCheckSetup setup, const std::vector<engine::SceneToCheck>& scenes, bool partial) {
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

// A report, not a check: it exits 0 whatever it finds.
int listUnwired(const engine::ContentCheckSetup& setup) {
  std::vector<engine::SceneError> errors;
  std::vector<std::string> unused = engine::unwiredTypes(setup, errors);
  for (const auto& e : errors) std::cerr << e.text() << "\n";
  if (!errors.empty()) std::cerr << "scenecheck: scenes that do not load count for nothing here\n";
  for (const std::string& type : unused) std::cout << type << "\n";
  std::cout << unused.size() << " of " << setup.registry->types().size()
            << " registered component types are used by no scene or template\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Arguments> args = parse(argc, argv);
  if (!args) return usage();
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  fs::path content = contentRoot(*args);
  engine::ContentCheckSetup setup{&registry, content, [content](engine::Engine& e) { app::prepareEngine(e, content); }};
  if (args->unwired) return listUnwired(setup);
  std::optional<std::vector<engine::SceneToCheck>> scenes = resolve(args->scenes, setup);
  if (!scenes) return 2;
  return check(setup, *scenes, args->partial);
}
