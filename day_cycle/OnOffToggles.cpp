/*
 * Turns touches on an image button into a stored on/off option. The base class finds the presses
 * and keeps state, texture and journal in step, while each derived toggle supplies its key and its
 * bool. Locks, fog and captions share one path, reading the key at start and writing it on each
 * press. Music differs: its key is read with the opposite sense, and a press hands the change to
 * the stopMusik on another scene object.
 */
#include "day_cycle/OnOffToggles.h"

#include <string>

#include "day_cycle/stopMusik.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/PreferenceKeys.h"

namespace brekka {
namespace {

constexpr std::string_view kFogKey = "fogOnOff";

}  // namespace

// Defined here and not in the header, so a toggle registered from another source file would have
// no definition to instantiate.
template <typename T>
void OnOffToggle::registerButtonFields(engine::TypeBuilder<T>& type) {
  // The members live in this base, so their pointer types are named for the derived T.
  type.template field<engine::Ref<engine::UiImage>>("OnOffButton", &T::OnOffButton)
      .template field<const engine::Texture*>("OnTexture", &T::OnTexture)
      .template field<const engine::Texture*>("OffTexture", &T::OffTexture);
}

void OnOffToggle::update() {
  const engine::Input* input = engine().system<engine::Input>();
  if (!input || !OnOffButton) return;
  for (const engine::Touch& touch : input->touches()) {
    if (touch.phase == engine::TouchPhase::Began && OnOffButton->hitTest(touch.position)) press();
  }
}

// The caller says which stored number means on. For music the pair is 0 and 1, so a stored 0 sets
// state true; for the other toggles it is 1 and 0, so 0 sets it false. A stored 2 matches neither
// and returns before anything is shown or posted.
void OnOffToggle::showStored(int stored, int onValue, int offValue, bool& state) {
  if (stored != onValue && stored != offValue) return;
  state = stored == onValue;
  show(state);
  post(state);
}

bool OnOffToggle::flip(bool& state) {
  state = !state;
  show(state);
  return state;
}

void OnOffToggle::startStored(std::string_view key, bool& state) {
  showStored(preferences().getInt(key, 0), 1, 0, state);
}

// The flip comes first because its result is what gets stored: an option that is off becomes true,
// 1 is written, and the journal gets the same new state.
void OnOffToggle::pressStored(std::string_view key, bool& state) {
  preferences().setInt(key, flip(state) ? 1 : 0);
  post(state);
}

void OnOffToggle::post(bool on) const {
  engine().journal().post("option " + std::string(typeName()) + (on ? " on" : " off"));
}

engine::Preferences& OnOffToggle::preferences() const { return engine().preferences(); }

void OnOffToggle::show(bool on) {
  // The texture is replaced on the image itself, so a toggle without a button still keeps its
  // state and can be started.
  if (OnOffButton) OnOffButton->texture = on ? OnTexture : OffTexture;
}

void LocksOnOff::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<LocksOnOff>();
  type.field("twoLocksOnOff", &LocksOnOff::twoLocksOnOff);
  registerButtonFields(type);
}

void LocksOnOff::start() { startStored(kLocksKey, twoLocksOnOff); }

void LocksOnOff::press() { pressStored(kLocksKey, twoLocksOnOff); }

void FogOnOff::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<FogOnOff>();
  type.field("fogOnOff", &FogOnOff::fogOnOff);
  registerButtonFields(type);
}

void FogOnOff::start() { startStored(kFogKey, fogOnOff); }

void FogOnOff::press() { pressStored(kFogKey, fogOnOff); }

void CaptionsOnOff::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<CaptionsOnOff>();
  type.field("captionsOnOff", &CaptionsOnOff::captionsOnOff);
  registerButtonFields(type);
}

void CaptionsOnOff::start() { startStored(kCaptionsKey, captionsOnOff); }

void CaptionsOnOff::press() { pressStored(kCaptionsKey, captionsOnOff); }

void ClickOnOffMusic::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<ClickOnOffMusic>();
  type.field("musicOnOff", &ClickOnOffMusic::musicOnOff).looksUpObject(std::string(kHolderName));
  registerButtonFields(type);
}

// The key's sense is inverted: 0 means the music is on.
void ClickOnOffMusic::start() { showStored(preferences().getInt(kMusicKey, 0), 0, 1, musicOnOff); }

void ClickOnOffMusic::press() {
  // The new state picks turnOn or turnOff below, so the music is told which way to go instead of
  // being flipped on its own.
  bool on = flip(musicOnOff);
  post(on);
  engine::SceneObject* holder = scene().find(kHolderName);
  stopMusik* music = holder ? holder->getComponent<stopMusik>() : nullptr;
  if (!music) {
    engine::logLine("day", engine::describe(*this) + ": no stopMusik on an active \"" +
                               std::string(kHolderName) + "\" to switch the music");
    return;
  }
  if (on) music->turnOn();
  else music->turnOff();
}

}  // namespace brekka
