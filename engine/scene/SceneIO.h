#pragma once
// What field readers and writers see of a scene file being read or written.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

class Asset;
class SceneObject;
class Template;

/// One problem in a scene file: the file, the JSON path in it, and what was expected.
struct SceneError {
  std::string file;
  std::string path;  ///< like objects[3].components[0].fields.speed
  std::string message;
  /// "file: path: message", as printed to the player.
  std::string text() const;
};

/// The reading side: collects errors and resolves references once the whole file is built.
class SceneReader {
 public:
  virtual ~SceneReader() = default;
  /// Records an error at `path`.
  virtual void error(const std::string& path, const std::string& message) = 0;
  /// Resolves an object reference (unique name or path) after the scene is built.
  virtual void resolveObject(const std::string& path, const Json& value,
                             std::function<void(SceneObject&)> assign) = 0;
  /// Resolves a template by name (the scene's own templates, then template files).
  virtual void resolveTemplate(const std::string& path, const Json& value,
                               std::function<void(const Template&)> assign) = 0;
  /// Resolves an asset of `kind` by name.
  virtual void resolveAsset(const std::string& path, std::string_view kind, const Json& value,
                            std::function<void(const Asset&)> assign) = 0;
};

/// The writing side: turns references back into the names a file uses.
class SceneWriter {
 public:
  virtual ~SceneWriter() = default;
  virtual Json objectRef(const SceneObject& object) = 0;
  virtual Json templateRef(const Template& tmpl) = 0;
  virtual Json assetRef(const Asset& asset) = 0;
};

}  // namespace engine
