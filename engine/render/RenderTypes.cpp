/*
 * Tells the component registry which fields of the render components a scene can set, how their
 * values are checked, and which scene block stands for which component. Each check function names
 * a bad field as the scene spells it and says what was expected there. Range tests on floats are
 * written as "not inside the range" because every ordered comparison with NaN is false, so NaN is
 * rejected as well.
 */
#include "engine/render/RenderTypes.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MaterialField.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Needed where a range has no upper bound: infinity passes a test such as v > 0. Fields bounded on
// both sides, such as colours and the field of view, do without it.
bool finite(float v) { return std::isfinite(v); }

void checkRenderer(const Renderer& r, FieldChecks& c) {
  if (!Renderer::isMesh(r.mesh)) c.fail("mesh", "one of \"box\", \"cylinder\", \"sphere\", \"capsule\", \"plane\"");
  // A renderer without a material is accepted, and the remaining checks would dereference the null
  // pointer.
  if (!r.sharedMaterial) return;
  const glm::vec4& color = r.sharedMaterial->color;
  for (int i = 0; i < 4; ++i) {
    if (!(color[i] >= 0.0f && color[i] <= 1.0f)) {
      c.fail("material.color", "a colour [r, g, b, a] with numbers from 0 to 1");
      // One report per colour is enough: [2, 2, 0, 1] fails once, not twice.
      break;
    }
  }
  if (r.sharedMaterial->shader.empty()) c.fail("material.shader", "the name of a shader");
}

void checkCamera(const Camera& cam, FieldChecks& c) {
  if (!(cam.fieldOfView > 0.0f && cam.fieldOfView < 180.0f)) c.fail("fieldOfView", "a field of view above 0 and below 180 degrees");
  if (!(cam.nearClip > 0.0f) || !finite(cam.nearClip)) c.fail("nearClip", "a near clip distance above 0 metres");
  // Depends on nearClip, so a NaN there makes this test fail too. Equal distances are refused:
  // near 0.3 with far 0.3 fails.
  if (!(cam.farClip > cam.nearClip) || !finite(cam.farClip)) c.fail("farClip", "a far clip distance beyond the near clip distance");
}

// N is deduced from the argument, so one test serves both [r, g, b] and [r, g, b, a] colours; 0
// and 1 themselves pass.
template <glm::length_t N>
bool unitColor(const glm::vec<N, float>& c) {
  for (glm::length_t i = 0; i < N; ++i) {
    if (!(c[i] >= 0.0f && c[i] <= 1.0f)) return false;
  }
  return true;
}

void checkLight(const PointLight& l, FieldChecks& c) {
  if (!unitColor(l.color)) c.fail("color", "a colour [r, g, b] with numbers from 0 to 1");
  // Zero is allowed here and gives a dark light, while a range of 0 is refused below.
  if (!(l.intensity >= 0.0f) || !finite(l.intensity)) c.fail("intensity", "an intensity of 0 or more");
  if (!(l.range > 0.0f) || !finite(l.range)) c.fail("range", "a range above 0 metres");
}

void checkSettings(const RenderSettings& s, FieldChecks& c) {
  if (!unitColor(s.ambient)) c.fail("ambient", "a colour [r, g, b] with numbers from 0 to 1");
  if (!(s.fogStart >= 0.0f) || !finite(s.fogStart)) c.fail("fogStart", "a distance of 0 metres or more");
  // Unlike the camera's clip distances, the two may be equal: start 20 with end 20 passes, end 19
  // fails.
  if (!(s.fogEnd >= s.fogStart) || !finite(s.fogEnd)) c.fail("fogEnd", "a distance not before fogStart");
  if (!unitColor(s.fogColor)) c.fail("fogColor", "a colour [r, g, b, a] with numbers from 0 to 1");
}

void checkParticles(const ParticleEmitter& p, FieldChecks& c) {
  if (!(p.rate >= 0.0f) || !finite(p.rate)) c.fail("rate", "a rate of particles per second, 0 or more");
  if (!(p.lifetime > 0.0f) || !finite(p.lifetime)) c.fail("lifetime", "a lifetime in seconds above 0");
  // An int has no NaN or infinity, so a plain comparison will do.
  if (p.maxParticles < 0) c.fail("maxParticles", "a particle count, 0 or more");
}

}  // namespace

void registerRenderTypes(ComponentRegistry& registry) {
  // The member sharedMaterial appears in scenes as "material", which is why checkRenderer()
  // reports "material.color" and "material.shader". Renaming a field here means changing the
  // check's text too.
  registry.add<Renderer>()
      .field("mesh", &Renderer::mesh)
      .field("material", &Renderer::sharedMaterial)
      .check(checkRenderer);
  // aspect is not registered, because the app sets it from the window.
  registry.add<Camera>()
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .check(checkCamera);
  registry.add<ParticleEmitter>()
      .field("emission", &ParticleEmitter::emission)
      .field("rate", &ParticleEmitter::rate)
      .field("lifetime", &ParticleEmitter::lifetime)
      .field("maxParticles", &ParticleEmitter::maxParticles)
      .field("playOnStart", &ParticleEmitter::playOnStart)
      .check(checkParticles);
  registry.add<PointLight>()
      .field("color", &PointLight::color)
      .field("intensity", &PointLight::intensity)
      .field("range", &PointLight::range)
      .check(checkLight);
  registry.add<RenderSettings>()
      .field("ambient", &RenderSettings::ambient)
      .field("fog", &RenderSettings::fog)
      .field("fogStart", &RenderSettings::fogStart)
      .field("fogEnd", &RenderSettings::fogEnd)
      .field("fogColor", &RenderSettings::fogColor)
      .check(checkSettings);
  // The type names come from kTypeName, so a block and its component cannot drift apart when a
  // type's name changes.
  registry.addBlock({"renderer", false, {{"renderer", std::string(Renderer::kTypeName)}}});
  registry.addBlock({"camera", false, {{"camera", std::string(Camera::kTypeName)}}});
  registry.addBlock({"particles", false, {{"particles", std::string(ParticleEmitter::kTypeName)}}});
  registry.addBlock({"light", false, {{"light", std::string(PointLight::kTypeName)}}});
  registry.addBlock({"renderSettings", false, {{"renderSettings", std::string(RenderSettings::kTypeName)}}});
}

}  // namespace engine
