/*
 * Picks the material a renderer draws with: its own copy while that copy still matches the current
 * shared material, else the shared one, else the default.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

bool Renderer::isMesh(std::string_view name) {
  return std::find(kMeshes.begin(), kMeshes.end(), name) != kMeshes.end();
}

const std::shared_ptr<const Material>& Renderer::defaultMaterial() {
  static const std::shared_ptr<const Material> material = std::make_shared<const Material>();
  return material;
}

// Compares pointers, so assigning a different sharedMaterial retires the copy without any
// notification, while editing the shared object in place does not.
bool Renderer::hasOwnMaterial() const { return own_ && copiedFrom_ == sharedMaterial; }

Material& Renderer::material() {
  if (!hasOwnMaterial()) {
    // Holding the source keeps its address from being reused by a new shared material.
    copiedFrom_ = sharedMaterial;
    own_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : *defaultMaterial());
  }
  return *own_;
}

const Material& Renderer::drawnMaterial() const {
  if (hasOwnMaterial()) return *own_;
  return sharedMaterial ? *sharedMaterial : *defaultMaterial();
}

}  // namespace engine
