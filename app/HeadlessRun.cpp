#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/core/Engine.h"

namespace app {
namespace {

void printLine(std::ostream& out, double gameTime, const char* what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8.2f", gameTime);
  out << stamp << "  " << what << '\n';
}

}  // namespace

int runHeadless(const Options& options, std::ostream& out) {
  engine::Engine engine(options.seed);
  const float dt = static_cast<float>(1.0 / kHeadlessFramesPerSecond);
  const long frames = std::lround(options.seconds * kHeadlessFramesPerSecond);
  long nextSecond = 1;
  for (long i = 0; i < frames; ++i) {
    engine.frame(dt);
    // One line per whole game second; the small margin absorbs float summation.
    if (engine.time().time + 1e-6 >= static_cast<double>(nextSecond)) {
      printLine(out, engine.time().time, "game second");
      ++nextSecond;
    }
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace app
