#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void ParticleEmitter::play() { playing_ = true; }

void ParticleEmitter::stop() {
  playing_ = false;
  pending_ = 0.0;
}

void ParticleEmitter::start() {
  if (playOnStart) play();
}

void ParticleEmitter::update() {
  const double dt = time().deltaTime();
  clock_ += dt;
  while (!births_.empty() && clock_ - births_.front() >= lifetime) births_.pop_front();
  if (!isEmitting()) return;
  pending_ += rate * dt;
  while (pending_ >= 1.0 && particleCount() < maxParticles) {
    births_.push_back(clock_);
    pending_ -= 1.0;
  }
  // Particles owed at the cap are not made later in a burst.
  pending_ -= std::floor(pending_);
}

}  // namespace engine
