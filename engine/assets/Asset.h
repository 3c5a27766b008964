#pragma once
// Assets: clips, sounds, pictures and textures that scene files name by file or name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A named piece of content shared by the objects that use it.
class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  /// The kind of asset, as fields declare it: "clip", "sound", "picture", "texture".
  virtual std::string_view kind() const = 0;

 private:
  std::string name_;
};

/// Every loaded asset by kind and name. Modules add theirs; scene files refer to them by name.
class AssetLibrary {
 public:
  /// Adds an asset, replacing one of the same kind and name. Returns it.
  const Asset& add(std::unique_ptr<Asset> asset);
  /// The asset of this kind and name, or nullptr.
  const Asset* find(std::string_view kind, std::string_view name) const;
  template <typename A>
  const A* find(std::string_view name) const {
    return dynamic_cast<const A*>(find(A::kKind, name));
  }

  /// Names of every loaded asset of `kind`, sorted.
  std::vector<std::string> names(std::string_view kind) const;

  /// Makes an asset of one kind from its name (a file under the content folder, say).
  using Loader = std::function<std::unique_ptr<Asset>(std::string_view name, std::string& error)>;
  /// Sets how assets of `kind` are loaded when first asked for.
  void setLoader(std::string kind, Loader loader);
  /// The asset, loaded on first use; nullptr with `error` set when it cannot be had.
  const Asset* load(std::string_view kind, std::string_view name, std::string& error);

 private:
  std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;  // "kind:name"
  std::unordered_map<std::string, Loader> loaders_;
};

}  // namespace engine
