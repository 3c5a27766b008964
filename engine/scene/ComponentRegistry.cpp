/*
 * Stores component types and blocks by name and looks them up, giving null for unknown names.
 * Registering a name twice throws and leaves the first entry in place.
 */
#include "engine/scene/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

ComponentType& ComponentRegistry::addType(std::string name) {
  auto [it, added] = types_.try_emplace(name);
  if (!added) throw std::logic_error("component type \"" + name + "\" is registered twice");
  it->second.name = std::move(name);
  // Map nodes never move, so the reference a TypeBuilder points to stays valid as more types are
  // added.
  return it->second;
}

void ComponentRegistry::addBlock(BlockType block) {
  // Copied first, since the block is moved from before the message needs its key.
  std::string key = block.key;
  if (!blocks_.try_emplace(key, std::move(block)).second) {
    throw std::logic_error("scene block \"" + key + "\" is registered twice");
  }
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

const BlockType* ComponentRegistry::findBlock(std::string_view key) const {
  auto it = blocks_.find(key);
  return it == blocks_.end() ? nullptr : &it->second;
}

}  // namespace engine
