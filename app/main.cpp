#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.options) {
    std::cerr << "brekka: " << parsed.error << "\n" << app::usage();
    return 2;
  }
  const app::Options& options = *parsed.options;
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  if (!options.headless) {
    std::cerr << "brekka: this build has no window yet; run it with --headless\n";
    return 2;
  }
  return app::runHeadless(options, std::cout, std::cerr);
}
