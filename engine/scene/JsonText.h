#pragma once
// Reading JSON files with comments, with errors that give line and column.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/SceneIO.h"

namespace engine {

/// Parses JSON text that may hold // and /* */ comments, nested at most JsonTree::kMaxDepth
/// deep. On failure, fills `error`.
std::optional<Json> parseJsonText(const std::string& text, const std::string& file, SceneError& error);

/// Reads (as a ContentFile) and parses a file; a missing, unreadable or irregular file is an
/// error too.
std::optional<Json> readJsonFile(const std::filesystem::path& path, SceneError& error);

/// "line L, column C" of a byte offset in `text`, for messages.
std::string lineAndColumn(std::string_view text, std::size_t offset);

/// The error for a parser failure in `text`: line and column when the parser gave a position,
/// and the parser's reason. Shared by every reader of JSON text so messages look alike.
SceneError parseFailure(std::string_view text, const std::string& file, const Json::exception& e);

/// A JSON path element for messages: `key` or `key[index]` appended to `base`.
std::string jsonPath(const std::string& base, const std::string& key);
std::string jsonPath(const std::string& base, const std::string& key, std::size_t index);

/// "a string", "a number", "an array": the kind of a value, for messages.
std::string describeJson(const Json& value);

}  // namespace engine
