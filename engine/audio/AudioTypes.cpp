/*
 * Tells the scene-file registry which audio components exist, which members their fields fill and
 * which values a file may hold. The range check tests each value on its own, so one source can
 * report several failures at once.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Both ends count as inside, and NaN is refused because it fails both comparisons.
bool within(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

void registerAudioTypes(ComponentRegistry& registry) {
  // Read straight into the members, so the check sees what the file says, not a clamped value.
  registry.add<AudioSource>()
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch_)
      .field("loop", &AudioSource::loop)
      .field("spatialBlend", &AudioSource::spatialBlend_)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .check([](const AudioSource& s, FieldChecks& checks) {
        if (!within(s.volume_, 0.0f, 1.0f)) checks.fail("volume", "a number from 0 to 1");
        if (!within(s.spatialBlend_, 0.0f, 1.0f)) checks.fail("spatialBlend", "a number from 0 to 1");
        // The message spells the bounds out as text, so a change to the constants has to be made
        // there too.
        if (!within(s.pitch_, AudioSource::kMinPitch, AudioSource::kMaxPitch)) {
          checks.fail("pitch", "a number from 0.01 to 3");
        }
      });
  registry.add<AudioListener>();
  registry.addBlock({"sound", false, {{"source", std::string(AudioSource::kTypeName)}}});
  registry.addBlock({"listener", false, {{"listener", std::string(AudioListener::kTypeName)}}});
}

}  // namespace engine
