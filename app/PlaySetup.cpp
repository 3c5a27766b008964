/*
 * Prepares a scripted run before the game starts and judges it once it is over. setUpPlay() parses
 * the named script, folds its seed, screen, start scene and preferences into a PlaySetup and moves
 * the script into a PlayRunner. playVerdict() later asks that runner for a failure and, for a
 * recording, compares the printed lines with the logged ones. Without a script the setup has no
 * runner, and that null pointer is what makes the verdict pass.
 */
#include "app/PlaySetup.h"

#include <algorithm>
#include <ostream>

#include "engine/prefs/JsonFilePreferences.h"

namespace app {
namespace {

// The first difference between the event lines a recording saw and those of its replay, as a
// message; empty when they are the same.
std::string replayDifference(const std::vector<std::string>& recorded, const std::vector<std::string>& replayed) {
  auto [r, p] = std::mismatch(recorded.begin(), recorded.end(), replayed.begin(), replayed.end());
  if (r == recorded.end() && p == replayed.end()) return {};
  std::string line = std::to_string(r - recorded.begin() + 1);
  std::string was = r == recorded.end() ? "nothing more" : "\"" + *r + "\"";
  std::string is = p == replayed.end() ? "nothing more" : "\"" + *p + "\"";
  return "the replay differs from the recording at event line " + line + ": recorded " + was + ", replayed " + is;
}

}  // namespace

std::optional<PlaySetup> setUpPlay(const Options& options, std::string& error) {
  PlaySetup setup;
  setup.options = options;
  const std::filesystem::path& file = options.replay.empty() ? options.play : options.replay;
  if (file.empty()) return setup;
  ScriptParse parsed = readPlayScript(file);
  if (!parsed.script) {
    error = parsed.error;
    return std::nullopt;
  }
  PlayScript& script = *parsed.script;
  setup.replay = !options.replay.empty();
  if (script.seed && (setup.replay || !options.seedGiven)) setup.options.seed = *script.seed;
  setup.screen = script.screen.value_or(glm::ivec2(1280, 720));
  if (script.start) setup.options.startScene = *script.start;
  setup.prefs.emplace();
  for (const play::Pref& pref : script.prefs) {
    std::visit([&](const auto& value) { (*setup.prefs)[pref.key] = value; }, pref.value);
  }
  // The move guts `script`, so everything the setup takes from it must be read above.
  setup.runner = std::make_unique<PlayRunner>(std::move(script));
  return setup;
}

engine::MemoryPreferences::Entries preferenceEntries(const engine::Preferences& preferences) {
  if (const auto* memory = dynamic_cast<const engine::MemoryPreferences*>(&preferences)) return memory->entries();
  if (const auto* file = dynamic_cast<const engine::JsonFilePreferences*>(&preferences)) return file->entries();
  return {};
}


int playVerdict(const PlaySetup& setup, const std::vector<std::string>& printed, std::ostream& err) {
  if (!setup.runner) return 0;
  if (!setup.runner->failure().empty()) {
    err << "brekka: " << setup.runner->failure() << '\n';
    return 1;
  }
  const PlayScript& script = setup.runner->script();
  // A recording without event lines has nothing to compare and passes.
  if (!setup.replay || script.expectedLog.empty()) return 0;
  std::string diff = replayDifference(script.expectedLog, printed);
  if (diff.empty()) return 0;
  err << "brekka: " << script.name << ": " << diff << '\n';
  return 1;
}

}  // namespace app
