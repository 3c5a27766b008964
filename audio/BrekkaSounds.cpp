/*
 * Two kinds of laugh, reached by name from clip events or by direct call. One puts a random clip
 * on the source taken in awake, the other goes through playOnceHere and does not use that source,
 * so an object without a sound source still gets the second.
 */
#include "audio/BrekkaSounds.h"

#include "audio/ClipOperations.h"
#include "audio/FaderSource.h"
#include "audio/OneShotHere.h"

namespace brekka {

void BrekkaSounds::registerType(engine::ComponentRegistry& registry) {
  registry.add<BrekkaSounds>()
      .field("Glaugh", &BrekkaSounds::Glaugh)
      .field("skratt", &BrekkaSounds::skratt)
      .check([](const BrekkaSounds& s, engine::FieldChecks& checks) { checkClipList(s.Glaugh, "Glaugh", checks); });
}

void BrekkaSounds::awake() { source_ = ownSoundSource(*this); }

void BrekkaSounds::startBrekkaSound() {
  if (!source_) return;
  const engine::SoundClip* laugh = randomClip(*this, Glaugh, "Glaugh");
  if (!laugh) return;
  // Both early returns above leave the source's present clip and playback untouched.
  source_->clip = laugh;
  source_->play();
}

void BrekkaSounds::brekkaSkrattar() { playOnceHere(*this, skratt, "skratt"); }

bool BrekkaSounds::onAnimationEvent(std::string_view operation) {
  static constexpr std::array<ClipOperation<BrekkaSounds>, 2> kOperations{
      {{"startBrekkaSound", &BrekkaSounds::startBrekkaSound}, {"brekkaSkrattar", &BrekkaSounds::brekkaSkrattar}}};
  return runClipOperation(*this, operation, kOperations);
}

}  // namespace brekka
