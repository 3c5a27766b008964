/*
 * Keeps one state per clip in states_, made on first use by name, and turns those states into a
 * pose and event calls once a frame. play(), crossFade(), stop() and the setters only change
 * states; lateUpdate() passes each playing state through stepClip() and fade() into one shared
 * PoseBlend, writes that pose, then dispatches the events gathered. Queries such as weight() go
 * through findState(), so asking about a clip neither makes a state nor logs.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/ClipStep.h"
#include "engine/anim/PoseBlend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Weights this close to their target count as there; frame sums drift by a few ulps.
constexpr float kWeightEpsilon = 1e-5f;
}  // namespace

void ClipPlayer::addClip(const AnimationClip& added) {
  if (!clip(added.name())) clips.push_back(&added);
}

const AnimationClip* ClipPlayer::clip(std::string_view name) const {
  for (const AnimationClip* c : clips) {
    if (c && c->name() == name) return c;
  }
  return nullptr;
}

const ClipPlayer::State* ClipPlayer::findState(std::string_view name) const {
  for (const State& s : states_) {
    if (s.clip->name() == name) return &s;
  }
  return nullptr;
}

// The pointer leads into states_, so a later call that adds a state can invalidate it; callers
// fetch one state and use it before asking for another.
ClipPlayer::State* ClipPlayer::state(std::string_view name) {
  for (State& s : states_) {
    if (s.clip->name() == name) return &s;
  }
  const AnimationClip* c = clip(name);
  if (!c) {
    std::string names;
    for (const AnimationClip* listed : clips) {
      if (listed) names += (names.empty() ? "" : ", ") + listed->name();
    }
    warnOnce("unknown " + std::string(name), where() + ": no clip named \"" + std::string(name) +
                                                 "\" (its clips: " + (names.empty() ? "none" : names) + ")");
    return nullptr;
  }
  State s{c};
  s.speed = c->speed();
  states_.push_back(s);
  return &states_.back();
}

// Leaves speed alone, so a speed that was set survives stopping. The transforms are not touched
// either: the last pose written stays.
void ClipPlayer::halt(State& s) {
  s.playing = false;
  s.holding = false;
  s.time = 0.0f;
  s.weight = s.targetWeight = s.fadeRate = 0.0f;
}

bool ClipPlayer::play(std::string_view name) {
  State* target = state(name);
  if (!target) return false;
  for (State& s : states_) {
    if (&s != target && s.playing) halt(s);
  }
  // Time and holding are left as they are. A hold clip resting at its end still counts as playing,
  // so playing it again leaves it there.
  target->playing = true;
  target->weight = target->targetWeight = 1.0f;
  target->fadeRate = 0.0f;
  return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeLength) {
  // Written as a negated test so that NaN also takes the play() path and the division below only
  // sees a positive length.
  if (!(fadeLength > 0.0f)) return play(name);
  State* target = state(name);
  if (!target) return false;
  const float rate = 1.0f / fadeLength;
  for (State& s : states_) {
    if (&s == target || !s.playing) continue;
    s.targetWeight = 0.0f;
    s.fadeRate = rate;
  }
  // Only a stopped clip starts from weight 0. One still fading out, say at 0.4, turns round from
  // 0.4, and repeating the call every frame does not restart the fade.
  if (!target->playing) target->weight = 0.0f;
  target->playing = true;
  target->targetWeight = 1.0f;
  target->fadeRate = rate;
  return true;
}

void ClipPlayer::stop() {
  for (State& s : states_) halt(s);
}

bool ClipPlayer::stop(std::string_view name) {
  State* s = state(name);
  if (s) halt(*s);
  return s != nullptr;
}

bool ClipPlayer::isPlaying(std::string_view name) const {
  const State* s = findState(name);
  return s && s->playing;
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

float ClipPlayer::speed(std::string_view name) const {
  if (const State* s = findState(name)) return s->speed;
  const AnimationClip* c = clip(name);
  return c ? c->speed() : 0.0f;
}

bool ClipPlayer::setSpeed(std::string_view name, float speed) {
  State* s = state(name);
  if (s) s->speed = speed;
  return s != nullptr;
}

float ClipPlayer::clipTime(std::string_view name) const {
  const State* s = findState(name);
  return s ? s->time : 0.0f;
}

bool ClipPlayer::setClipTime(std::string_view name, float seconds) {
  State* s = state(name);
  if (!s) return false;
  s->time = std::clamp(seconds, 0.0f, s->clip->length());
  // Without this a hold clip moved to its end would count as already resting there; cleared, the
  // next step forward arrives anew and passes the end events again.
  s->holding = false;
  return true;
}

float ClipPlayer::weight(std::string_view name) const {
  const State* s = findState(name);
  return s ? s->weight : 0.0f;
}

void ClipPlayer::start() {
  if (!playOnStart) return;
  // Listed first because play() looks clips up by name among `clips`.
  addClip(*playOnStart);
  play(playOnStart->name());
}

void ClipPlayer::fade(State& s, float dt) {
  // Rate 0 means no fade is running; play() has already set the weight itself.
  if (s.fadeRate == 0.0f) return;
  float step = s.fadeRate * dt;
  // With a fade length of 0.5 the rate is 2, so a 0.1 s frame moves the weight by 0.2 and five
  // frames cover 0 to 1. The last step lands exactly on the target, which the comparison with 0 in
  // advance() relies on.
  if (std::abs(s.targetWeight - s.weight) <= step + kWeightEpsilon) {
    s.weight = s.targetWeight;
    s.fadeRate = 0.0f;
  } else {
    s.weight += s.targetWeight > s.weight ? step : -step;
  }
}

void ClipPlayer::advance(State& s, float dt, PoseBlend& pose, std::vector<FiredEvent>& fired) {
  ClipStep step = stepClip(*s.clip, s.time, s.speed * dt, s.holding);
  s.time = step.time;
  s.holding = step.holding;
  // Kept as clip and index, not as a State pointer, because a called operation may play a new clip
  // and make states_ reallocate.
  for (std::size_t index : step.events) fired.push_back({s.clip, index});
  fade(s, dt);
  // Must come before halt(), which zeroes the weight: a clip finishing in this frame still adds
  // its end pose.
  pose.add(*s.clip, step.sampleTime, s.weight);
  // The target is tested too, since a clip that is just fading in can have weight 0 while its
  // target is 1.
  if (step.finished || (s.targetWeight == 0.0f && s.weight == 0.0f)) halt(s);
}

void ClipPlayer::lateUpdate() {
  const float dt = time().deltaTime();
  PoseBlend pose;
  std::vector<FiredEvent> fired;
  for (State& s : states_) {
    if (s.playing) advance(s, dt, pose, fired);
  }
  pose.apply(object(), [this](const std::string& path) {
    warnOnce("path " + path, where() + ": a clip animates \"" + path + "\", which is no child of it");
  });
  // Last, because an operation may play, stop or destroy anything, this player included.
  dispatch(fired);
}

void ClipPlayer::dispatch(const std::vector<FiredEvent>& fired) {
  for (const FiredEvent& f : fired) {
    const AnimationEvent& event = f.clip->events()[f.index];
    bool answered = false;
    for (AnimationEventReceiver* receiver : object().getComponents<AnimationEventReceiver>()) {
      // The call stands left of || so that every receiver gets the event, even after one has
      // answered.
      answered = receiver->onAnimationEvent(event.operation) || answered;
    }
    if (!answered) {
      warnOnce("event " + f.clip->name() + "/" + event.operation,
               where() + ": the event \"" + event.operation + "\" of clip \"" + f.clip->name() +
                   "\" found no component with that operation");
    }
  }
}

void ClipPlayer::warnOnce(const std::string& key, const std::string& message) {
  // Keys start with "unknown ", "path " or "event ", so a clip and a path of the same name are
  // still reported separately.
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  logLine("anim", message);
}

std::string ClipPlayer::where() const { return describe(*this); }

}  // namespace engine
