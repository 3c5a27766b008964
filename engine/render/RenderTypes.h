#pragma once
// Scene-file registration of the render module.

namespace engine {

class ComponentRegistry;

/// Registers Renderer ("renderer" block: "mesh", "material"), Camera ("camera" block:
/// "fieldOfView", "nearClip", "farClip") and ParticleEmitter ("particles" block: "emission",
/// "rate", "lifetime", "maxParticles", "playOnStart"), with their range checks.
void registerRenderTypes(ComponentRegistry& registry);

}  // namespace engine
