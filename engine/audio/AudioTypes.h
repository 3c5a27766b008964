#pragma once
// Scene-file registration of the audio components.

namespace engine {

class ComponentRegistry;

/// Registers AudioSource (block "sound") and AudioListener (block "listener") with their
/// fields. Files are refused for a volume or spatial blend outside 0..1 or a pitch outside
/// AudioSource::kMinPitch..kMaxPitch (no zero or negative pitch). Called once at start-up.
void registerAudioTypes(ComponentRegistry& registry);

}  // namespace engine
