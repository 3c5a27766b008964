#pragma once
// The renderer: draws a primitive mesh of its object with a material, while it is enabled on an
// active object (the component's own switch turns drawing off).
//
// Materials may be shared: renderers given the same sharedMaterial draw with that one object,
// and a change to it shows on all of them. material() gives this renderer a copy of its own on
// first use and draws with that copy from then on, so changing one door's colour through
// material() leaves every other door as it was.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

/// Draws its object's mesh; added to scene objects under the "renderer" block.
class Renderer : public Component {
 public:
  static constexpr std::string_view kTypeName = "Renderer";
  std::string_view typeName() const override { return kTypeName; }

  /// The primitive meshes the drawing backend makes, unit sized around the object's origin.
  static constexpr std::array<std::string_view, 5> kMeshes{"box", "cylinder", "sphere", "capsule", "plane"};
  /// True for a name in kMeshes.
  static bool isMesh(std::string_view name);

  /// The mesh drawn, one of kMeshes (scene field "mesh").
  std::string mesh = "box";
  /// The material drawn with until material() is first called; may be shared with other
  /// renderers (scene field "material"). Null draws with defaultMaterial().
  std::shared_ptr<const Material> sharedMaterial = defaultMaterial();

  /// This renderer's own material, to change: made on first call as a copy of sharedMaterial
  /// and drawn from then on; a fresh copy is made if sharedMaterial is replaced afterwards.
  Material& material();
  /// What the renderer draws with now: its own copy if it has one, else the shared material.
  const Material& drawnMaterial() const;
  /// True once material() made a copy of the current shared material.
  bool hasOwnMaterial() const;
  /// True while the renderer is drawn: enabled, on an active object.
  bool visible() const { return isActiveAndEnabled(); }

  /// The white "lit" material every renderer starts with; shared, never changed.
  static const std::shared_ptr<const Material>& defaultMaterial();

 private:
  std::shared_ptr<Material> own_;
  std::shared_ptr<const Material> copiedFrom_;  // the shared material own_ was copied from
};

}  // namespace engine
