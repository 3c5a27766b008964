#pragma once
// Test helper: files of the source tree by absolute path, so tests run from any folder.

#include <filesystem>
#include <string_view>

namespace testing_support {

/// `relative` (like "tests/enemy/content") below the project's source folder.
inline std::filesystem::path sourceTree(std::string_view relative) {
  return std::filesystem::path(BREKKA_SOURCE_DIR) / relative;
}

}  // namespace testing_support
