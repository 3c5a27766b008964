#pragma once
// Test helper: what the game journaled, as plain texts.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

/// Takes the journal's entries and returns their texts, oldest first; with `prefix`, only those
/// that start with it (the others are taken too).
inline std::vector<std::string> journalTexts(engine::Engine& engine, std::string_view prefix = "") {
  std::vector<std::string> texts;
  for (engine::JournalEntry& entry : engine.journal().take()) {
    if (entry.text.starts_with(prefix)) texts.push_back(std::move(entry.text));
  }
  return texts;
}

}  // namespace testing_support
