#include <iostream>
#include <string>
#include <vector>

#include "app/DesktopRun.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "brekka: " << parsed.error << "\n" << app::usage();
    return 2;
  }
  app::Options options = *parsed.options;
  // Each game is a new one unless --seed asks for a repeat (a script's or recording's seed
  // still counts; the start line and a recording say which seed was used).
  if (!options.seedGiven) options.seed = app::freshSeed();
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  if (options.headless) return app::runHeadless(options, std::cout, std::cerr);
  if (!app::displayAvailable()) {
    std::cerr << "brekka: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n"
              << app::headlessHint();
    return 1;
  }
  return app::runDesktop(options, std::cerr);
}
