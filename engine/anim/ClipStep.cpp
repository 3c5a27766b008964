/*
 * Works out where one frame takes a clip's time and which events it passes, without keeping any
 * state between calls. stepClip() clamps the time, settles the resting and zero-delta cases, then
 * picks one of four helpers by direction and wrap mode. Those collect events through passForward()
 * or passBackward(), and the ones that do not loop finish in stopAtEnd().
 */
#include "engine/anim/ClipStep.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

// Events at from <= t < to, and at t == to when `withEnd`, in increasing time.
void passForward(const AnimationClip& clip, float from, float to, bool withEnd, ClipStep& step) {
  const auto& events = clip.events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    float t = events[i].time;
    // Going from 0.2 to 0.5, an event at 0.2 fires and one at 0.5 waits for the next span. Indices
    // follow list order, so the result is in time order only if the clip's events are.
    if (t >= from && (t < to || (withEnd && t == to))) step.events.push_back(i);
  }
}

// Events at to < t <= from, and at t == to when `withEnd`, in decreasing time.
void passBackward(const AnimationClip& clip, float from, float to, bool withEnd, ClipStep& step) {
  const auto& events = clip.events();
  for (std::size_t i = events.size(); i-- > 0;) {
    float t = events[i].time;
    if (t <= from && (t > to || (withEnd && t == to))) step.events.push_back(i);
  }
}

void stopAtEnd(const AnimationClip& clip, float end, ClipStep& step) {
  // The sample stays at the end even where the time goes back to 0 below, so the last pose shown
  // is the end and not the start.
  step.sampleTime = end;
  if (clip.wrap() == WrapMode::Hold) {
    step.time = end;
    step.holding = true;
  } else {
    step.time = 0.0f;
    step.finished = true;
  }
}

void endForward(const AnimationClip& clip, float time, float delta, ClipStep& step) {
  float target = time + delta;
  // Landing exactly on the length counts as reaching the end, so the end events fire in that same
  // step.
  if (target < clip.length()) {
    passForward(clip, time, target, false, step);
    step.time = step.sampleTime = target;
    return;
  }
  passForward(clip, time, clip.length(), true, step);
  stopAtEnd(clip, clip.length(), step);
}

void endBackward(const AnimationClip& clip, float time, float delta, ClipStep& step) {
  float target = time + delta;
  if (target > 0.0f) {
    passBackward(clip, time, target, false, step);
    step.time = step.sampleTime = target;
    return;
  }
  passBackward(clip, time, 0.0f, true, step);
  stopAtEnd(clip, 0.0f, step);
}

void loopForward(const AnimationClip& clip, float time, float delta, ClipStep& step) {
  const float length = clip.length();
  float target = time + delta;
  // With length 1, time 0.75 and delta 1.5 the target is 2.25: the passes cover 0.75 to 1 and 0 to
  // 1, leaving 0.25 for the span after the loop. Landing exactly on the length leaves target 0,
  // and events at 0 wait for the next step.
  for (int pass = 0; target >= length && pass < ClipStep::kMaxPassesPerStep; ++pass) {
    passForward(clip, time, length, true, step);
    target -= length;
    time = 0.0f;
  }
  if (target >= length) target = std::fmod(target, length);
  passForward(clip, time, target, false, step);
  step.time = step.sampleTime = target;
}

// The mirror of loopForward: passing 0 carries on from the length.
void loopBackward(const AnimationClip& clip, float time, float delta, ClipStep& step) {
  const float length = clip.length();
  float target = time + delta;
  for (int pass = 0; target <= 0.0f && pass < ClipStep::kMaxPassesPerStep; ++pass) {
    passBackward(clip, time, 0.0f, true, step);
    target += length;
    time = length;
  }
  // fmod keeps the negative sign, so the result lies above 0 and at most at the length: with
  // length 2, a remaining -3 gives -1 and then 1.
  if (target <= 0.0f) target = length + std::fmod(target, length);
  passBackward(clip, time, target, false, step);
  step.time = step.sampleTime = target;
}

}  // namespace

ClipStep stepClip(const AnimationClip& clip, float time, float delta, bool holding) {
  ClipStep step;
  time = std::clamp(time, 0.0f, clip.length());
  step.time = step.sampleTime = time;
  // A hold clip resting at the end it ran into stays there until turned around.
  bool resting = holding && ((delta >= 0.0f && time >= clip.length()) || (delta <= 0.0f && time <= 0.0f));
  if (resting) {
    step.holding = true;
    return step;
  }
  // A zero delta must not fall through to the backward branch, where a once clip at time 0 would
  // count as having reached its end and finish.
  if (delta == 0.0f) return step;
  bool loop = clip.wrap() == WrapMode::Loop;
  if (delta > 0.0f) {
    loop ? loopForward(clip, time, delta, step) : endForward(clip, time, delta, step);
  } else {
    loop ? loopBackward(clip, time, delta, step) : endBackward(clip, time, delta, step);
  }
  return step;
}

}  // namespace engine
