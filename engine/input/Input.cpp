/*
 * Builds the frame's input from what was fed since the last frame. beginFrame() updates the
 * touches, swaps the fed axis values in, then lets the sticks add theirs. That order matters,
 * because sticks sample the new touches and combine with the fed values.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TouchStick.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Input::Input()
    : axisNames_{std::string(kVertical), std::string(kHorizontal), std::string(kMouseX),
                 std::string(kMouseY)} {}

// Sticks leave when freed, and the engine frees the scene before its modules.
Input::~Input() = default;

void Input::addAxis(std::string name) { axisNames_.insert(std::move(name)); }

bool Input::hasAxis(std::string_view name) const { return axisNames_.contains(name); }

bool Input::knownOrReport(std::string_view name) const {
  if (hasAxis(name)) return true;
  // insert succeeds only the first time, so reading and feeding the same unknown name share a
  // single log line.
  if (reported_.insert(std::string(name)).second) {
    std::string known;
    for (const std::string& n : axisNames_) known += (known.empty() ? "\"" : ", \"") + n + "\"";
    logLine("input", "unknown axis \"" + std::string(name) + "\" reads 0 (known axes: " + known + ")");
  }
  return false;
}

// Keeps the value farther from 0: 0.3 then -0.8 leaves -0.8. On a tie the earlier one stays, so
// -0.5 then 0.5 leaves -0.5.
void Input::combine(std::map<std::string, float, std::less<>>& values, std::string_view name,
                    float value) {
  auto [it, added] = values.try_emplace(std::string(name), value);
  if (!added && std::abs(value) > std::abs(it->second)) it->second = value;
}

void Input::feedAxis(std::string_view name, float value) {
  if (!knownOrReport(name)) return;
  // A stored NaN would win for the whole frame, since no later value compares greater than it.
  if (std::isnan(value)) {
    logLine("input", "axis \"" + std::string(name) + "\" was fed a value that is not a number; ignored");
    return;
  }
  combine(fed_, name, value);
}

float Input::axis(std::string_view name) const {
  if (!knownOrReport(name)) return 0.0f;
  auto it = values_.find(name);
  return it == values_.end() ? 0.0f : it->second;
}

void Input::addStick(TouchStick& stick) {
  // A stick added twice is kept once, so it is sampled once per frame.
  if (std::find(sticks_.begin(), sticks_.end(), &stick) == sticks_.end()) sticks_.push_back(&stick);
}

void Input::removeStick(TouchStick& stick) { std::erase(sticks_, &stick); }

void Input::beginFrame(Engine& engine) {
  tracker_.beginFrame(engine.time().unscaledTime);
  values_ = std::move(fed_);
  // A moved-from map has unspecified contents, so it is emptied before new feeds arrive.
  fed_.clear();
  driveSticks(engine);
}

void Input::driveSticks(Engine& engine) {
  const UiSystem* ui = engine.system<UiSystem>();
  Screen screen = ui ? ui->screen() : Screen();
  // Gathered before any stick samples, so each one also learns of fingers held by sticks later in
  // the list.
  std::vector<int> taken;
  for (const TouchStick* s : sticks_) {
    if (s->fingerDown()) taken.push_back(s->fingerId());
  }
  for (TouchStick* s : sticks_) {
    s->sample(touches(), screen, taken);
    // A stick without a finger adds nothing, leaving the fed value in place.
    if (!s->fingerDown()) continue;
    if (!s->horizontalAxis.empty() && knownOrReport(s->horizontalAxis)) {
      combine(values_, s->horizontalAxis, s->position().x);
    }
    if (!s->verticalAxis.empty() && knownOrReport(s->verticalAxis)) {
      combine(values_, s->verticalAxis, s->position().y);
    }
  }
}

}  // namespace engine
