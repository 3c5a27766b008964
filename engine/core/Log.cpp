#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
LogSink currentSink = nullptr;

bool continuesACharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A huge address or value would swamp the log: keep the head of the line and say how much
// is left out. The cut backs off to the start of a UTF-8 character.
void cutToLength(std::string& line) {
  if (line.size() <= kMaxLogLineLength) return;
  std::size_t cut = kMaxLogLineLength;
  while (cut > 0 && continuesACharacter(line[cut])) --cut;
  auto left = std::count_if(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end(),
                            [](char c) { return !continuesACharacter(c); });
  line.resize(cut);
  line += "\xe2\x80\xa6 (" + std::to_string(left) + " more characters)";
}
}  // namespace

std::string describe(const Component& component) {
  return std::string(component.typeName()) + " on \"" + component.object().name() + "\"";
}

void logLine(std::string_view module, std::string_view message) {
  std::string line = "brekka: ";
  line.append(module).append(": ").append(message);
  cutToLength(line);
  if (currentSink) {
    currentSink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink sink) { currentSink = sink; }

LogSink logSink() { return currentSink; }

}  // namespace engine
