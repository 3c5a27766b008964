// soundgen: writes every generated sound of the game as a WAV file.
//   soundgen FOLDER [NAME...]
// With NAMEs (the build's list of expected files), the recipes must make exactly those.
//   soundgen --list    prints the names, one a line

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tools/sound/SoundBank.h"

namespace {

int usage() {
  std::cerr << "usage: soundgen FOLDER [NAME...] | soundgen --list\n"
               "  writes FOLDER/<name>.wav for every generated sound; with NAMEs, checks that the\n"
               "  recipes make exactly those sounds\n";
  return 2;
}

// Names the build expects and the recipes do not make, and the other way round.
bool sameNames(const std::vector<std::string>& expected) {
  std::set<std::string> made;
  for (const auto& recipe : soundgen::soundRecipes()) made.emplace(recipe.name);
  const std::set<std::string> wanted(expected.begin(), expected.end());
  bool same = true;
  for (const auto& name : wanted) {
    if (!made.count(name)) {
      std::cerr << "soundgen: the build expects \"" << name << "\" but no recipe makes it\n";
      same = false;
    }
  }
  for (const auto& name : made) {
    if (!wanted.count(name)) {
      std::cerr << "soundgen: the recipe \"" << name << "\" is missing from the build's list of sounds\n";
      same = false;
    }
  }
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--list") {
    for (const auto& recipe : soundgen::soundRecipes()) std::cout << recipe.name << "\n";
    return 0;
  }
  if (args.empty() || args[0].starts_with("-")) return usage();
  if (args.size() > 1 && !sameNames({args.begin() + 1, args.end()})) return 1;
  std::string error;
  if (!soundgen::writeAll(args[0], error)) {
    std::cerr << "soundgen: " << error << "\n";
    return 1;
  }
  return 0;
}
