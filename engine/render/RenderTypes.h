#pragma once
// Scene-file registration of the render module.

namespace engine {

class ComponentRegistry;

/// Registers Renderer ("renderer" block: "mesh", "material"), Camera ("camera" block:
/// "fieldOfView", "nearClip", "farClip"), ParticleEmitter ("particles" block: "emission",
/// "rate", "lifetime", "maxParticles", "playOnStart"), PointLight ("light" block: "color",
/// "intensity", "range") and RenderSettings ("renderSettings" block: "ambient", "fog",
/// "fogStart", "fogEnd", "fogColor"), with their range checks.
void registerRenderTypes(ComponentRegistry& registry);

}  // namespace engine
