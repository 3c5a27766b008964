/*
 * Casts a ray from doorRay each frame and acts on the tag of the object it hits. update calls
 * look, look hands the hit to dispatch, and dispatch calls the handler of the row that rowFor
 * finds. The handlers share two flags: openTheDoor, the pending press, and playSound, which keeps
 * a guarded action from repeating while the press is pending. Looking at nothing, or at a tag that
 * drops presses, ends the press. The hint texts run on a timer of their own.
 */
#include "doors/openDoors.h"

#include <array>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Tags.h"
#include "items/pickUp.h"

namespace brekka {

using engine::componentOf;
using D = openDoors;

void openDoors::registerType(engine::ComponentRegistry& registry) {
  // The builder is kept in a variable so that declareSounds and declareClips add to this same
  // registration.
  engine::TypeBuilder<openDoors> type = registry.add<openDoors>();
  type.field("layerMask", &D::layerMask)
      .field("brekka", &D::brekka)
      .field("gameController", &D::gameController)
      .field("openDoorButton", &D::openDoorButton)
      .field("doorRay", &D::doorRay)
      .field("openTheDoor", &D::openTheDoor)
      .field("playerTaken", &D::playerTaken)
      .field("footstepScriptHolder", &D::footstepScriptHolder)
      .field("microSparks", &D::microSparks);
  declareSounds(type);
  type.field("playSound", &D::playSound)
      .field("bloodScreenHolder", &D::bloodScreenHolder)
      .field("playerFanHurt", &D::playerFanHurt)
      .field("garageportLock", &D::garageportLock)
      .field("garageportAnimHolder", &D::garageportAnimHolder)
      .field("carSensorFront", &D::carSensorFront).optional()
      .field("needCarkeyText", &D::needCarkeyText)
      .field("garageportLockedText", &D::garageportLockedText)
      .field("textTimerOnOff", &D::textTimerOnOff)
      .field("textTimer", &D::textTimer)
      .field("canJumpOut", &D::canJumpOut)
      .field("canJumpIn", &D::canJumpIn)
      .field("winController", &D::winController)
      .field("checkPcrouch", &D::checkPcrouch)
      .field("giljotin", &D::giljotin)
      .field("secretDoor", &D::secretDoor)
      .field("secretDoorTrigger", &D::secretDoorTrigger)
      .field("bastuSpak", &D::bastuSpak)
      .field("bastuSteam", &D::bastuSteam)
      .field("bastuBom", &D::bastuBom)
      .field("bastuDoor", &D::bastuDoor)
      .field("bastuDoorCarv", &D::bastuDoorCarv)
      .field("noiceObjectBastu", &D::noiceObjectBastu)
      .field("tavelspak", &D::tavelspak)
      .field("bokhylla", &D::bokhylla)
      .field("playerTrySteal", &D::playerTrySteal)
      .field("Crow", &D::Crow).optional();
  declareClips(type);
}

void openDoors::declareSounds(engine::TypeBuilder<openDoors>& type) {
  type.field("microDoor", &D::microDoor)
      .field("fingerFan", &D::fingerFan)
      .field("giljotinLjud", &D::giljotinLjud)
      .field("doorLockedLjud", &D::doorLockedLjud)
      .field("secretDoorButton", &D::secretDoorButton)
      .field("garagePortSound", &D::garagePortSound)
      .field("bakluckaLocked", &D::bakluckaLocked)
      .field("brokenCarDoor", &D::brokenCarDoor)
      .field("switchOnOff", &D::switchOnOff)
      .field("bastuBomNer", &D::bastuBomNer)
      .field("bokhyllaLjud", &D::bokhyllaLjud)
      .field("crowAttack", &D::crowAttack)
      .field("burDoor", &D::burDoor)
      .field("moveGaller", &D::moveGaller);
}

// Every tag with a row, in the order the game tests them. A door row names the clip a press
// plays on the hit object; guarded door rows (the locked rattles) play once per press.
const D::TagRow* openDoors::rowFor(std::string_view tag) {
  // The table is static, so the row pointer handed out stays valid after the call. Its size is
  // written out and has to change with the rows: one row too many fails to compile, one too few
  // leaves a blank row at the end.
  static constexpr std::array<TagRow, 49> kRows{{
      {"innerdoorClosed", &D::door, "InnerdoorOpen"},
      {"innerdoorOpen", &D::door, "InnerdoorClose"},
      {"innerdoorLocked", &D::door, "InnerdoorLocked", true},
      {"steeldoorLocked", &D::door, "InnerdoorLocked", true},
      {"smalldoorClosed", &D::door, "SmallDoorOpen"},
      {"smalldoorOpen", &D::door, "SmallDoorClose"},
      {"smalldoorLocked", &D::door, "SmallDoorLocked", true},
      {"vitrindoorRclosed", &D::door, "VitrindoorHallOpen"},
      {"vitrindoorRopen", &D::door, "VitrindoorHallClose"},
      {"vitrindoorLclosed", &D::door, "VitrindoorHallLOpen"},
      {"vitrindoorLopen", &D::door, "VitrindoorHallLClose"},
      {"vitrindoorVRLclosed", &D::door, "VitrindoorVRLOpen"},
      {"vitrindoorVRLopen", &D::door, "VitrindoorVRLClose"},
      {"vitrindoorVRRclosed", &D::door, "VitrindoorVRROpen"},
      {"vitrindoorVRRopen", &D::door, "VitrindoorVRRClose"},
      {"kylClosed", &D::door, "KylOpen"},
      {"kylOpen", &D::door, "KylClose"},
      {"kitchenDoor1Closed", &D::door, "KitchenDoor1Open"},
      {"kitchenDoor1Open", &D::door, "KitchenDoor1Close"},
      {"kitchenDoor2Closed", &D::door, "KitchenDoor2Open"},
      {"kitchenDoor2Open", &D::door, "KitchenDoor2Close"},
      {"loda1Closed", &D::door, "Loda1Open"},
      {"loda1Open", &D::door, "Loda1Close"},
      {"loda2Closed", &D::door, "Loda2Open"},
      {"loda2Open", &D::drawer2Open, "Loda2Close"},
      {"garde1Closed", &D::door, "Garde1Open"},
      {"garde1Open", &D::door, "Garde1Close"},
      {"bakluckaLocked", &D::trunkLocked, "bakluckaOpen", true},
      {"bakluckaClosed", &D::door, "bakluckaOpen"},
      {"bakluckaOpen", &D::door, "bakluckaClose"},
      {"motorhuvClosed", &D::door, "motorhuvOpen"},
      {"motorhuvOpen", &D::door, "motorhuvClose"},
      {"garageport", &D::garagePort},
      {"microdoor", &D::microwave},
      {"prisondoorlocked", &D::prisonDoorLocked, "prisondoorLocked", true},
      {"fanhurt", &D::fan},
      {kWindowTag, &D::window},
      {"giljotinspak", &D::guillotineLever},
      {"secretdoorbutton", &D::secretDoorButtonPressed},
      {"bastuspakOff", &D::heaterOn},
      {"bastuspakOn", &D::heaterOff},
      {"bastubomUppe", &D::barDown},
      {"bastubomNere", &D::barUp},
      {"brokencardoor", &D::brokenCarDoorPulled},
      {"handskfack", &D::gloveCompartment},
      {"playersteal", &D::crowSteal},
      {"tavelspak", &D::paintingLever},
      {"burdoor", &D::crowCageDoor},
      {"gallerhole", &D::grille},
  }};
  for (const TagRow& row : kRows) {
    // The match is exact, including case, and the first one wins, so a second row with the same
    // tag would have no effect.
    if (row.tag == tag) return &row;
  }
  return nullptr;
}

void openDoors::declareClips(engine::TypeBuilder<openDoors>& type) {
  // Each tag listed here needs a row in rowFor's table, because the result is dereferenced at
  // once. Whoever removes the kylClosed row, for example, has to remove the tag here too.
  for (std::string_view tag : {"innerdoorClosed", "innerdoorOpen", "innerdoorLocked", "smalldoorClosed", "smalldoorOpen",
                               "smalldoorLocked", "kylClosed", "loda1Closed", "loda2Closed", "bakluckaLocked",
                               "motorhuvClosed", "prisondoorlocked"}) {
    type.playsClip(std::string(rowFor(tag)->clip));
  }
  // These clips stand in no row of the table, so they are named outright.
  for (std::string_view clip : {"garageportOpen", "MicroDoorOpen", "playerHurt", "giljotinOn", "SecretDoorOpenLittle",
                                "BastuSpakOn", "BastuSpakOff", "BastuBomNer", "BastuBomUpp", "handskfackOpen",
                                "Tavelspak", "BookShelfMove", "BurDoorOpen", "GallerHole"}) {
    type.playsClip(std::string(clip));
  }
}

// An object that clear has dealt with is untagged, so looking at it again comes here and the
// button stays hidden.
bool openDoors::dropsPress(std::string_view tag) {
  return tag == kFloorTag || tag == engine::SceneObject::kUntagged || tag == kRemoteLockTag;
}

// The mask set in the scene names the layers to leave out, while the raycast wants the layers to
// hit. With only bit 8 set, the ray afterwards meets every layer except 8. The flip is done in
// place, so running it twice would undo it.
void openDoors::start() { layerMask = ~layerMask; }

void openDoors::update() {
  if (doorRay) {
    // Being taken hides the button but leaves openTheDoor as it was, unlike endPress.
    if (playerTaken) showButton(false);
    else look();
  }
  // Runs outside the doorRay test, so a hint already on screen still times out while the player is
  // taken.
  runTextTimer();
}

void openDoors::look() {
  const engine::Transform& ray = doorRay->transform();
  // Trigger volumes are ignored, so the swing volume round a door does not stop the ray before it
  // meets the leaf, whose tag dispatch needs.
  const auto hit = engine::PhysicsWorld::of(*this).raycast(ray.position(), ray.forward(), kRayLength,
                                                           static_cast<engine::LayerMask>(layerMask),
                                                           engine::QueryTriggers::Ignore);
  if (!hit) {
    endPress();
    return;
  }
  dispatch(*hit->object);
}

// Any tag neither in the table nor dropping the press (an item, say) leaves the button and a
// pending press as they are, so the press opens the next door the ray rests on.
void openDoors::dispatch(engine::SceneObject& hit) {
  const std::string& tag = hit.tag();
  // The row is passed along with the hit, so one handler such as door can serve many tags and read
  // its clip from the row.
  if (const TagRow* row = rowFor(tag)) {
    (this->*row->act)(*row, hit);
  } else if (dropsPress(tag)) {
    endPress();
  }
}

void openDoors::runTextTimer() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime();
  if (textTimer <= kTextSeconds) return;
  textTimerOnOff = false;
  textTimer = 0.0f;
  // Both texts share the timer, so both are hidden without asking which of them was shown.
  engine::show(needCarkeyText, false);
  engine::show(garageportLockedText, false);
  engine().journal().post("hint gone");
}

// Shows the button on every frame the ray rests on the door and tells whether to act now. A true
// result does not use up the press: openTheDoor stays set until endPress or a handler clears it.
bool openDoors::doorPress(const TagRow& row) {
  showButton(true);
  if (!openTheDoor) return false;
  // guard changes playSound, so it is called for guarded rows alone. innerdoorClosed passes
  // without touching the flag; innerdoorLocked passes on the first frame and is refused on the
  // next while playSound is still set.
  return !row.guarded || guard();
}

void openDoors::door(const TagRow& row, engine::SceneObject& hit) {
  if (doorPress(row)) playOn(&hit, row.clip);
}

// The lower drawer alone uses up the press as it closes.
void openDoors::drawer2Open(const TagRow& row, engine::SceneObject& hit) {
  if (!doorPress(row)) return;
  // Cleared directly and not through endPress, so the button stays shown while the ray rests on
  // the drawer.
  openTheDoor = false;
  playOn(&hit, row.clip);
}

void openDoors::trunkLocked(const TagRow& row, engine::SceneObject& hit) {
  // The row is guarded, which matters for the hint: repeated each frame, showText would keep
  // setting the timer to 0 and the text would stay up as long as the press was pending.
  if (!doorPress(row)) return;
  auto* hands = componentOf<pickUp>(gameController);
  // Here the row's clip is the opening itself, not a rattle, so it plays only with the car key in
  // hand. A missing pickUp counts as having no key.
  if (hands && hands->havecarKey) {
    playOn(&hit, row.clip);
    return;
  }
  showText(needCarkeyText);
  playSoundClip(bakluckaLocked);
  post("locked ", hit);
}

void openDoors::prisonDoorLocked(const TagRow& row, engine::SceneObject& hit) {
  // The guard in this row keeps the rattle and its sound from starting afresh on each frame of a
  // pending press.
  if (!doorPress(row)) return;
  playOn(&hit, row.clip);
  playSoundClip(doorLockedLjud);
}

// The same test that doorPress makes for a guarded row, usable without one. The pending press is
// checked first, so that merely looking does not set playSound.
bool openDoors::guardedPress() {
  showButton(true);
  return openTheDoor && guard();
}

// Tests and sets in one call: the first caller gets true, later ones false. endPress does not
// clear playSound, so it has to be cleared elsewhere before another guarded action can run.
bool openDoors::guard() {
  if (playSound) return false;
  playSound = true;
  return true;
}

// Ends an object's use for good: without its tag rowFor finds no row for it, and the press that
// triggered it is dropped so that it cannot carry over to the next door.
void openDoors::clear(engine::SceneObject& hit, Clip sound) {
  playSoundClip(sound);
  hit.setTag(std::string(engine::SceneObject::kUntagged));
  endPress();
}

void openDoors::endPress() {
  showButton(false);
  openTheDoor = false;
}

void openDoors::showText(engine::SceneObject* text) {
  engine::show(text, true);
  // Counting from 0 gives the new text its full time, even when an earlier one was about to go.
  textTimer = 0.0f;
  textTimerOnOff = true;
  if (text) engine().journal().post("hint " + text->name());
}

void openDoors::showButton(bool shown) { engine::show(openDoorButton, shown); }

void openDoors::playOn(engine::SceneObject* target, std::string_view clip) const {
  auto* clips = componentOf<engine::ClipPlayer>(target);
  // No clip player on the target and a player that refuses the clip end in the same log line. The
  // caller is not told, so its later steps, such as the sound in prisonDoorLocked, still follow.
  if (!clips || !clips->play(clip)) {
    engine::logLine("doors", (target ? target->name() : std::string("a missing object")) + " cannot play \"" +
                                 std::string(clip) + "\"");
  }
}

void openDoors::playSoundClip(Clip clip) {
  auto* source = object().getComponent<engine::AudioSource>();
  // A missing source or an unset clip only means silence; the action that asked for the sound goes
  // on.
  if (source && clip) source->playOneShot(*clip);
}

void openDoors::post(std::string_view what, const engine::SceneObject& thing) {
  // Nothing is put between the two parts, so callers end their text with a space, as in "locked ".
  engine().journal().post(std::string(what) + thing.name());
}

}  // namespace brekka
