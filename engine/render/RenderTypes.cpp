#include "engine/render/RenderTypes.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MaterialField.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

bool finite(float v) { return std::isfinite(v); }

void checkRenderer(const Renderer& r, FieldChecks& c) {
  if (!Renderer::isMesh(r.mesh)) c.fail("mesh", "one of \"box\", \"cylinder\", \"sphere\", \"capsule\", \"plane\"");
  if (!r.sharedMaterial) return;
  const glm::vec4& color = r.sharedMaterial->color;
  for (int i = 0; i < 4; ++i) {
    if (!(color[i] >= 0.0f && color[i] <= 1.0f)) {
      c.fail("material.color", "a colour [r, g, b, a] with numbers from 0 to 1");
      break;
    }
  }
  if (r.sharedMaterial->shader.empty()) c.fail("material.shader", "the name of a shader");
}

void checkCamera(const Camera& cam, FieldChecks& c) {
  if (!(cam.fieldOfView > 0.0f && cam.fieldOfView < 180.0f)) c.fail("fieldOfView", "a field of view above 0 and below 180 degrees");
  if (!(cam.nearClip > 0.0f) || !finite(cam.nearClip)) c.fail("nearClip", "a near clip distance above 0 metres");
  if (!(cam.farClip > cam.nearClip) || !finite(cam.farClip)) c.fail("farClip", "a far clip distance beyond the near clip distance");
}

void checkParticles(const ParticleEmitter& p, FieldChecks& c) {
  if (!(p.rate >= 0.0f) || !finite(p.rate)) c.fail("rate", "a rate of particles per second, 0 or more");
  if (!(p.lifetime > 0.0f) || !finite(p.lifetime)) c.fail("lifetime", "a lifetime in seconds above 0");
  if (p.maxParticles < 0) c.fail("maxParticles", "a particle count, 0 or more");
}

}  // namespace

void registerRenderTypes(ComponentRegistry& registry) {
  registry.add<Renderer>()
      .field("mesh", &Renderer::mesh)
      .field("material", &Renderer::sharedMaterial)
      .check(checkRenderer);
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
  registry.addBlock({"renderer", false, {{"renderer", std::string(Renderer::kTypeName)}}});
  registry.addBlock({"camera", false, {{"camera", std::string(Camera::kTypeName)}}});
  registry.addBlock({"particles", false, {{"particles", std::string(ParticleEmitter::kTypeName)}}});
}

}  // namespace engine
