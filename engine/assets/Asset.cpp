/*
 * Owns assets in one map whose keys join kind and name, so a clip and a sound may share a name.
 * Lookups go through find; load falls back to the loader set for the kind and stores its result
 * with add, so later loads find it there.
 */
#include "engine/assets/Asset.h"

#include <algorithm>

namespace engine {
namespace {
std::string keyOf(std::string_view kind, std::string_view name) {
  std::string key(kind);
  key.append(":").append(name);
  return key;
}
}  // namespace

const Asset& AssetLibrary::add(std::unique_ptr<Asset> asset) {
  std::string key = keyOf(asset->kind(), asset->name());
  auto& slot = assets_[key];
  // Replacing destroys the old asset, so pointers to it from find or load end here. Adding other
  // assets leaves pointers intact, since the map holds owning pointers.
  slot = std::move(asset);
  return *slot;
}

const Asset* AssetLibrary::find(std::string_view kind, std::string_view name) const {
  auto it = assets_.find(keyOf(kind, name));
  return it == assets_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AssetLibrary::names(std::string_view kind) const {
  std::vector<std::string> found;
  for (const auto& [key, asset] : assets_) {
    if (asset->kind() == kind) found.push_back(asset->name());
  }
  std::sort(found.begin(), found.end());
  return found;
}

void AssetLibrary::setLoader(std::string kind, Loader loader) {
  loaders_[std::move(kind)] = std::move(loader);
}

const Asset* AssetLibrary::load(std::string_view kind, std::string_view name, std::string& error) {
  if (const Asset* found = find(kind, name)) return found;
  auto loader = loaders_.find(std::string(kind));
  if (loader == loaders_.end()) {
    error = "no " + std::string(kind) + " named \"" + std::string(name) + "\" is loaded";
    return nullptr;
  }
  std::unique_ptr<Asset> asset = loader->second(name, error);
  if (!asset) return nullptr;
  // add files an asset under its own kind and name, so a mismatched one would land under another
  // key and never be found by this request.
  if (asset->kind() != kind || asset->name() != name) {
    error = "the " + std::string(kind) + " loader made the wrong asset for \"" + std::string(name) + "\"";
    return nullptr;
  }
  return &add(std::move(asset));
}

}  // namespace engine
