#include "engine/core/Log.h"

#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
LogSink currentSink = nullptr;
}

std::string describe(const Component& component) {
  return std::string(component.typeName()) + " on \"" + component.object().name() + "\"";
}

void logLine(std::string_view module, std::string_view message) {
  std::string line = "brekka: ";
  line.append(module).append(": ").append(message);
  if (currentSink) {
    currentSink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink sink) { currentSink = sink; }

LogSink logSink() { return currentSink; }

}  // namespace engine
