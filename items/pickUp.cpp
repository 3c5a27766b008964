#include "items/pickUp.h"

#include <initializer_list>
#include <string>

#include "audio/soundEffects.h"
#include "doors/checkTheCar.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Tags.h"
#include "game/ViewRay.h"
#include "items/HintTimer.h"

namespace brekka {
namespace {

using engine::componentOf;
using engine::show;
using P = pickUp;
using Builder = engine::TypeBuilder<pickUp>;

constexpr std::string_view kLoadClip = "Load";
constexpr std::string_view kOpenEmptyClip = "OpenEmpty";

void showAll(std::initializer_list<engine::SceneObject*> objects, bool shown) {
  for (engine::SceneObject* o : objects) show(o, shown);
}

template <typename V>
void declare(Builder& type, std::string_view name, V P::*member) {
  type.field(std::string(name), member);
}

void declareState(Builder& type) {
  declare(type, "Brekka", &P::Brekka);
  declare(type, "SeeRay", &P::SeeRay);
  declare(type, "layerMask", &P::layerMask);
  declare(type, "playerTaken", &P::playerTaken);
  declare(type, "PickUp", &P::PickUp);
  declare(type, "dropObject", &P::dropObject);
  declare(type, "placeObject", &P::placeObject);
  declare(type, "pickUpButton", &P::pickUpButton);
  declare(type, "dropObjectButton", &P::dropObjectButton);
  declare(type, "placeObjectButton", &P::placeObjectButton);
  declare(type, "dropPoint", &P::dropPoint);
  declare(type, "dropPointPlanka", &P::dropPointPlanka);
  declare(type, "soundHolder", &P::soundHolder);
  declare(type, "mittenRing", &P::mittenRing);
  declare(type, "gameController", &P::gameController);
  declare(type, "plankaHighlighted", &P::plankaHighlighted);
  declare(type, "highlightedPlanka", &P::highlightedPlanka);
  declare(type, "highlightedPlankaTrigger", &P::highlightedPlankaTrigger);
  declare(type, "plankaHole", &P::plankaHole);
  declare(type, "haveArrow", &P::haveArrow);
  declare(type, "armborstArrowOK", &P::armborstArrowOK);
  declare(type, "oldShotgunLoaded", &P::oldShotgunLoaded);
  declare(type, "haveSeenMelonText", &P::haveSeenMelonText);
  declare(type, "textTimerOnOff", &P::textTimerOnOff);
  declare(type, "textTimer", &P::textTimer);
  declare(type, "playerInPrison", &P::playerInPrison);
}

void declareClips(Builder& type) {
  declare(type, "plockaUppObject", &P::plockaUppObject);
  declare(type, "plockaUppNyckel", &P::plockaUppNyckel);
  declare(type, "plockaUppCrossbow", &P::plockaUppCrossbow);
  declare(type, "pickUpTeddy", &P::pickUpTeddy);
}

void declareAccessories(Builder& type) {
  declare(type, "arrowButton", &P::arrowButton);
  declare(type, "shootArrowRay", &P::shootArrowRay);
  declare(type, "arrowArmborst", &P::arrowArmborst);
  declare(type, "Armborstladdad", &P::Armborstladdad);
  declare(type, "ArmborstOladdad", &P::ArmborstOladdad);
  declare(type, "newArrow", &P::newArrow);
  declare(type, "shootButton", &P::shootButton);
  declare(type, "shootRay", &P::shootRay);
  declare(type, "ammo", &P::ammo);
  declare(type, "oldShotgunAnim", &P::oldShotgunAnim);
}

}  // namespace

void pickUp::registerType(engine::ComponentRegistry& registry) {
  Builder type = registry.add<pickUp>();
  declareState(type);
  declareClips(type);
  for (const ItemRow& row : itemRows()) {
    declare(type, row.hand.name, row.hand.member);
    declare(type, row.held.name, row.held.member);
    declare(type, row.copy.name, row.copy.member);
  }
  for (const auto& text : nameTexts()) declare(type, text.name, text.member);
  declareAccessories(type);
  for (const auto& text : hintTexts()) declare(type, text.name, text.member);
  registerTargets(type);
  type.playsClip(std::string(kLoadClip)).playsClip(std::string(kOpenEmptyClip));
}

void pickUp::start() { layerMask = ~layerMask; }

void pickUp::update() {
  aim();
  if (dropObject) dropHeld();
  else if (placeObject) placePlank();
  runHintTimer();
}

void pickUp::showHint(engine::SceneObject* text) {
  for (const auto& hint : hintTexts()) {
    if (this->*hint.member != text) show(this->*hint.member, false);
  }
  show(text, true);
  textTimer = 0.0f;
  textTimerOnOff = true;
  if (text) post("hint ", text->name());
}

// While the player is taken, or the ray meets nothing, nothing is in view and a press is dropped.
void pickUp::aim() {
  if (engine::SceneObject* hit = playerTaken ? nullptr : aimedAt()) {
    dispatch(*hit);
    return;
  }
  hideAimMarks();
  PickUp = false;
}

engine::SceneObject* pickUp::aimedAt() const { return seenAlong(*this, SeeRay, kRayLength, layerMask); }

// The item table, the targets, then the accessories. Floors and untagged things hide the marks and drop a
// press as nothing in view does; any other tag (a door: the open button's) leaves both as they are.
void pickUp::dispatch(engine::SceneObject& hit) {
  const std::string& tag = hit.tag();
  if (const ItemRow* row = itemFor(tag)) {
    aimAtItem(*row, hit);
  } else if (const TargetRow* target = targetFor(tag)) {
    aimAtTarget(*target, hit);
  } else if (ActionRow action = accessoryFor(tag)) {
    (this->*action)(hit);
  } else if (nothingToUse(tag)) {
    hideAimMarks();
    PickUp = false;
  }
}

// Only the name of what is in view shows, so turning from one item to the next leaves no old name.
void pickUp::showAimMarks(engine::SceneObject* nameText) {
  show(pickUpButton, true);
  show(mittenRing, true);
  for (const auto& text : nameTexts()) {
    if (this->*text.member != nameText) show(this->*text.member, false);
  }
  show(nameText, true);
}

void pickUp::hideAimMarks() {
  show(pickUpButton, false);
  show(mittenRing, false);
  hideNameTexts();
}

void pickUp::hideNameTexts() {
  for (const auto& text : nameTexts()) show(this->*text.member, false);
}

void pickUp::aimAtItem(const ItemRow& row, engine::SceneObject& hit) {
  engine::SceneObject* name = row.nameText ? (this->*row.nameText).get() : nullptr;
  showAimMarks(name);
  if (!PickUp) return;
  PickUp = false;
  take(row, hit);
}

// The held item goes down before the new one is taken, so the search for it cannot find the new
// one: a plank taken while a plank is held puts the held one down and keeps the new one.
void pickUp::take(const ItemRow& row, engine::SceneObject& hit) {
  if (heldItem() && !putDownHeld()) return;
  scene().destroy(hit);
  show(this->*row.hand.member, true);
  this->*row.held.member = true;
  show(dropObjectButton, true);
  show(mittenRing, false);
  if (row.nameText) show(this->*row.nameText, false);
  playSound(this->*row.sound);
  if (row.onTake) (this->*row.onTake)();
  post("picked up ", row.tag);
}

void pickUp::aimAtArrow(engine::SceneObject& hit) {
  showAimMarks(TranquilizerDartText);
  if (!PickUp) return;
  PickUp = false;
  if (havearmborst) loadArrow(hit);
  else showHint(NeedCrossbowText);
}

// An arrow taken while one is loaded takes its place; the loaded one is put down.
void pickUp::loadArrow(engine::SceneObject& hit) {
  const bool wasLoaded = armborstArrowOK;
  if (wasLoaded && !canCopy(newArrow, "newArrow", dropPoint)) return;
  scene().destroy(hit);
  showAll({arrowButton, shootArrowRay, arrowArmborst, Armborstladdad}, true);
  showAll({ArmborstOladdad, mittenRing, TranquilizerDartText}, false);
  haveArrow = true;
  armborstArrowOK = true;
  playSound(plockaUppObject);
  post("picked up ", kArrowTag);
  if (wasLoaded) makeCopy(*newArrow, *dropPoint, kArrowTag);
  else if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->CrossbowLoad();
}

// Cartridges load the held shotgun once; taken with it loaded, they stay where they lie.
void pickUp::aimAtAmmo(engine::SceneObject& hit) {
  showAimMarks(AmmoText);
  if (!PickUp) return;
  PickUp = false;
  if (!haveoldShotgun) {
    showHint(NeedShotgunText);
    return;
  }
  if (oldShotgunLoaded) showHint(ShotgunLoadedText);
  else loadShotgun(hit);
  oldShotgunLoaded = true;
}

void pickUp::loadShotgun(engine::SceneObject& hit) {
  scene().destroy(hit);
  showAll({shootButton, shootRay, ammo}, true);
  if (oldShotgunAnim) oldShotgunAnim->play(kLoadClip);
  showAll({mittenRing, AmmoText}, false);
  playSound(plockaUppObject);
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->loadShotgun();
  post("picked up ", kAmmoTag);
}

// The put-down item goes where the drop button would put it: a 4.4 m plank laid at the
// ordinary drop point would stand in the player.
bool pickUp::putDownHeld() {
  const ItemRow* held = heldItem();
  engine::SceneObject* point = held ? (this->*held->dropAt).get() : nullptr;
  if (!held || !canPutDown(*held, point)) return false;
  putDown(*held, *point);
  return true;
}

const pickUp::ItemRow* pickUp::heldItem() const {
  for (const ItemRow& row : itemRows()) {
    if (this->*row.held.member) return &row;
  }
  return nullptr;
}

// A put-down item becomes a copy in the world: without its template or point it stays in hand,
// named in the log, rather than vanish. The loaded crossbow needs the arrow's template too.
bool pickUp::canPutDown(const ItemRow& row, const engine::SceneObject* point) const {
  if (!canCopy(this->*row.copy.member, row.copy.name, point)) return false;
  const bool arrowGoesAlong = row.held.member == &pickUp::havearmborst && armborstArrowOK;
  return !arrowGoesAlong || canCopy(newArrow, "newArrow", point);
}

bool pickUp::canCopy(TemplateRef copy, std::string_view copyField, const engine::SceneObject* point) const {
  if (copy && point) return true;
  const std::string missing = copy ? "drop point" : std::string(copyField);
  engine::logLine("items", engine::describe(*this) + ": the scene sets no " + missing + "; nothing is put down");
  return false;
}

void pickUp::putDown(const ItemRow& row, engine::SceneObject& point) {
  show(this->*row.hand.member, false);
  this->*row.held.member = false;
  makeCopy(*(this->*row.copy.member), point, row.tag);
  if (row.onPutDown) (this->*row.onPutDown)();
}

void pickUp::makeCopy(const engine::Template& copy, const engine::SceneObject& point, std::string_view tag) {
  const engine::Transform& at = point.transform();
  scene().instantiate(copy, at.position(), at.rotation());
  post("dropped ", tag);
}

// Every held item goes down (normally only one is held), each at the point the drop button
// puts it: the plank at its own.
void pickUp::dropHeld() {
  for (const ItemRow& row : itemRows()) {
    engine::SceneObject* point = this->*row.dropAt;
    if (this->*row.held.member && canPutDown(row, point)) putDown(row, *point);
  }
  PickUp = false;
  dropObject = false;
  show(dropObjectButton, heldItem() != nullptr);
  show(mittenRing, false);
}

bool pickUp::placePlank() {
  if (!plankaHighlighted || !haveplanka) return false;
  plankaHighlighted = false;
  showAll({highlightedPlanka, highlightedPlankaTrigger}, false);
  show(plankaHole, true);
  show(planka, false);
  haveplanka = false;
  PickUp = false;
  dropObject = false;
  placeObject = false;
  showAll({placeObjectButton, dropObjectButton, mittenRing}, false);
  engine().journal().post("plank laid over the hole");
  return true;
}

void pickUp::runHintTimer() {
  if (!hintTimeUp(textTimerOnOff, textTimer, time().deltaTime())) return;
  hideHints();
  engine().journal().post("hint gone");
}

bool pickUp::hideHints() {
  bool shown = false;
  for (const auto& hint : hintTexts()) {
    engine::SceneObject* text = this->*hint.member;
    shown = shown || (text && text->activeSelf());
    show(text, false);
  }
  return shown;
}

void pickUp::playSound(Clip clip) {
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && clip) source->playOneShot(*clip);
}

void pickUp::post(std::string_view what, std::string_view tag) {
  engine().journal().post(std::string(what) + std::string(tag));
}

// The crossbow always comes up unloaded: an arrow must be taken again to load it.
void pickUp::takeCrossbow() {
  show(ArmborstOladdad, true);
  showAll({Armborstladdad, arrowArmborst, arrowButton}, false);
}

void pickUp::takeMelon() {
  if (haveSeenMelonText) return;
  haveSeenMelonText = true;
  showHint(somethingInsideMelonText);
}

void pickUp::takeTeddy() { tellTeddyHeld(true); }

void pickUp::takeShotgun() {
  auto* sounds = componentOf<soundEffects>(soundHolder);
  if (oldShotgunLoaded) {
    showAll({ammo, shootButton, shootRay}, true);
    if (oldShotgunAnim) oldShotgunAnim->play(kLoadClip);
    if (sounds) sounds->loadedPickup();
  } else {
    if (oldShotgunAnim) oldShotgunAnim->play(kOpenEmptyClip);
    showAll({shootButton, shootRay, ammo}, false);
    if (sounds) sounds->emptyShotgun();
  }
}

// The loaded arrow goes down beside the crossbow: a crossbow lying in the house is unloaded.
void pickUp::putDownCrossbow() {
  showAll({arrowButton, shootArrowRay}, false);
  if (!armborstArrowOK) return;
  makeCopy(*newArrow, *dropPoint, kArrowTag);
  haveArrow = false;
  armborstArrowOK = false;
}

void pickUp::putDownPlank() {
  placeObject = false;
  show(placeObjectButton, false);
}

void pickUp::putDownTeddy() { tellTeddyHeld(false); }

void pickUp::putDownShotgun() { showAll({shootButton, shootRay}, false); }

void pickUp::takeCarKey() { tellCarKeyHeld(true); }

void pickUp::putDownCarKey() { tellCarKeyHeld(false); }

void pickUp::tellCarKeyHeld(bool held) {
  if (auto* car = componentOf<checkTheCar>(gameController)) car->playerHaveCarKey = held;
}

void pickUp::tellTeddyHeld(bool held) {
  if (auto* brain = componentOf<EnemyAIBrekka>(Brekka)) brain->playerHaveTeddy = held;
}

}  // namespace brekka
