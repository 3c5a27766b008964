/*
 * Turns the sounds that begin in the audio world into short text lines for the screen. Each update
 * drains the new sounds, drops those without a caption or out of range, and adds the side they
 * come from; a line already showing is renewed instead of repeated. Whether captions are on is
 * read from the preferences every time, so the toggle key and any other writer of that preference
 * act alike.
 */
#include "app/CaptionBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "game/SoundCaptions.h"

namespace app {
namespace {

// A sound within this angle of straight ahead or behind is "ahead" or "behind" (about 25°).
constexpr float kAheadSlope = 0.47f;
constexpr float kNoSideWithin = 1.0f;  // metres

bool captionsOn(engine::Engine& engine) { return engine.preferences().getInt(kCaptionsKey, 0) == 1; }

// The caption line of `start` for `listener`, or empty when it is none of the player's business.
std::string captionLine(const engine::SoundStart& start, const engine::AudioListener* listener) {
  // Only sounds with an entry in the caption table are shown; the rest give an empty line, which
  // update() skips.
  const brekka::SoundCaption* caption = brekka::captionOf(start.clip);
  if (!caption) return {};
  std::string line(caption->text);
  // Without a position or a listener there is neither a distance to test nor a side to name, so
  // the bare text is shown.
  if (!start.positioned || !listener) return line;
  const engine::Transform& ear = listener->transform();
  // A range of zero or less means no limit: the caption shows from any distance.
  if (caption->range > 0.0f && glm::distance(start.position, ear.position()) > caption->range) return {};
  std::string_view side = sideOf(start.position, ear.position(), ear.forward(), ear.right());
  return side.empty() ? line : line + " (" + std::string(side) + ")";
}

}  // namespace

std::string_view sideOf(glm::vec3 sound, glm::vec3 ear, glm::vec3 forward, glm::vec3 right) {
  glm::vec3 away = sound - ear;
  away.y = 0.0f;  // heard round the head; above or below does not make a side
  // Height is already removed, so a sound 5 m straight overhead has no side either.
  if (glm::length(away) < kNoSideWithin) return {};
  float ahead = glm::dot(away, forward);
  float across = glm::dot(away, right);
  // Compares slopes instead of angles. With 5 m ahead the limit is 2.35 m across: 2 m to the right
  // is still "ahead", 3 m is "right".
  if (std::abs(across) <= kAheadSlope * std::abs(ahead)) return ahead > 0.0f ? "ahead" : "behind";
  return across > 0.0f ? "right" : "left";
}

OverlayPanel layOutCaptions(const std::vector<std::string>& lines, glm::vec2 screen) {
  const int fontSize = overlayFontSize(screen);
  const float line = static_cast<float>(fontSize) * kOverlayLineSpacing;
  const float width = std::min(screen.x, static_cast<float>(fontSize) * 26.0f);
  const float height = line * (static_cast<float>(lines.size()) + 0.5f);
  OverlayPanel panel;
  panel.background.w = 0.65f;
  panel.box = {(screen.x - width) * 0.5f, line * 0.75f, width, height};
  // The box is half a line taller than its text, which leaves a quarter line below and a quarter
  // above.
  float bottom = panel.box.y + line * 0.25f;
  // Walks from the newest line to the oldest while the row moves up, so the newest sits lowest.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it, bottom += line) {
    panel.lines.push_back({*it, {panel.box.x, bottom, width, line}, fontSize, engine::TextAlignment::MiddleCenter,
                           glm::vec4(1.0f)});
  }
  return panel;
}

void CaptionBoard::handle(const DesktopEvent& event, engine::Engine& engine) {
  const auto* key = std::get_if<KeyEvent>(&event);
  if (!key || key->key != kCaptionsToggleKey || !key->down) return;
  bool on = !captionsOn(engine);
  engine.preferences().setInt(kCaptionsKey, on ? 1 : 0);
  engine.journal().post(on ? "captions on" : "captions off");
  // Lines on screen go at once instead of waiting for their time to run out.
  if (!on) shown_.clear();
}

void CaptionBoard::update(engine::Engine& engine) {
  auto* audio = engine.system<engine::AudioWorld>();
  if (!audio) return;
  // Taken even while captions are off, so that switching them on does not show sounds that began
  // earlier.
  std::vector<engine::SoundStart> starts = audio->takeStarts();
  const double now = engine.time().time;
  // Expired lines go before new ones are added, so a line that ends and sounds again in the same
  // tick counts as new and is posted again.
  std::erase_if(shown_, [now](const Shown& s) { return s.until <= now; });
  if (!captionsOn(engine)) return;
  for (const engine::SoundStart& start : starts) {
    if (std::string line = captionLine(start, audio->listener()); !line.empty()) add(std::move(line), engine);
  }
}

void CaptionBoard::add(std::string line, engine::Engine& engine) {
  const double until = engine.time().time + kShowSeconds;
  auto same = std::find_if(shown_.begin(), shown_.end(), [&line](const Shown& s) { return s.line == line; });
  // A repeated line keeps its place and gets a new end time, with no second journal entry.
  if (same != shown_.end()) {
    same->until = until;
    return;
  }
  engine.journal().post("caption " + line);
  shown_.push_back({std::move(line), until});
  // The first entry is the one that appeared earliest, even if it was renewed since. A fifth line
  // pushes out the first.
  if (shown_.size() > kMostShown) shown_.erase(shown_.begin());
}

std::vector<std::string> CaptionBoard::lines() const {
  std::vector<std::string> lines;
  for (const Shown& s : shown_) lines.push_back(s.line);
  return lines;
}

}  // namespace app
