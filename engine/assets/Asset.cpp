#include "engine/assets/Asset.h"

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
  slot = std::move(asset);
  return *slot;
}

const Asset* AssetLibrary::find(std::string_view kind, std::string_view name) const {
  auto it = assets_.find(keyOf(kind, name));
  return it == assets_.end() ? nullptr : it->second.get();
}

}  // namespace engine
