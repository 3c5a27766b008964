/*
 * Turns JSON text or files into the library's document and words the errors that come with them. A
 * file goes from readJsonFile through ContentFile to parseJsonText, which has JsonTree do the
 * parsing and then converts its root. JsonTree in turn calls parseFailure here, so a syntax error
 * reads the same whichever way the text came in. The functions keep no state; failure to read or
 * parse is an empty optional with the SceneError filled.
 */
#include "engine/scene/JsonText.h"

#include "engine/assets/ContentFile.h"
#include "engine/scene/JsonTree.h"

namespace engine {

std::string lineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

namespace {

// The parser's message without its "[json.exception...] parse error at line..." preamble.
std::string parserReason(const std::string& what) {
  std::size_t tag = what.find("] ");
  std::string reason = tag == std::string::npos ? what : what.substr(tag + 2);
  if (reason.starts_with("parse error")) {
    std::size_t colon = reason.find(": ");
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
  }
  return reason;
}

}  // namespace

SceneError parseFailure(std::string_view text, const std::string& file, const Json::exception& e) {
  if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&e)) {
    // The parser counts bytes from 1, so byte 5 is offset 4; the test keeps a byte of 0 from
    // wrapping around.
    std::size_t offset = syntax->byte > 0 ? syntax->byte - 1 : 0;
    return {file, lineAndColumn(text, offset), "not valid JSON: " + parserReason(e.what())};
  }
  // A number too large for any type is refused while parsing, without a position.
  return {file, "", "not valid JSON: " + parserReason(e.what())};
}

// Through the tree, so that every JSON file the engine reads has the same depth limit.
std::optional<Json> parseJsonText(const std::string& text, const std::string& file,
                                  SceneError& error) {
  std::optional<JsonTree> tree = JsonTree::parse(text, file, error);
  if (!tree) return std::nullopt;
  return tree->root().toJson();
}

std::optional<Json> readJsonFile(const std::filesystem::path& path, SceneError& error) {
  std::string text;
  std::string problem;
  if (!ContentFile::read(path, text, problem)) {
    error = {path.string(), "", problem};
    return std::nullopt;
  }
  return parseJsonText(text, path.string(), error);
}

std::string jsonPath(const std::string& base, const std::string& key) {
  return base.empty() ? key : base + "." + key;
}

std::string jsonPath(const std::string& base, const std::string& key, std::size_t index) {
  return jsonPath(base, key) + "[" + std::to_string(index) + "]";
}

std::string describeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a number";
  }
}

}  // namespace engine
