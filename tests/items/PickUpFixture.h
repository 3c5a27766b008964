#pragma once
// The pick-up dispatcher's fixture: a room built in code on the real engine, stepped at 50 frames
// a second so every frame runs one physics step.
//
// The camera "SeeRay" stands 1.6 m up at the origin, facing +z, with the player's hands (a box on
// layer 8) just before it and "HandHolder" (pickUp and its sound source) under it. Every field of
// pickUp is wired to an object of the same name: the hand models under the hand holder, the name
// and hint texts, the crossbow's and shotgun's parts (hidden at first), and every template, each a
// 0.3 m box carrying its item's tag. The drop points stand off the aim line, to the right
// (dropPoint) and to the left (dropPointPlanka). The buttons are 100-pixel squares in a row across
// the screen's middle: pick up, drop, place. Brekka's brain is switched off; the sound bank plays
// the weapons' sounds; "OldShotgunAnim" holds the shotgun's clips "Load" and "OpenEmpty".

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "audio/soundEffects.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "items/PickUpButtons.h"
#include "items/pickUp.h"
#include "tests/support/ClipPlayers.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"
#include "tests/support/SceneBoxes.h"

namespace pickup_fixture {

using engine::SceneObject;

inline constexpr double kFps = 50.0;
inline constexpr glm::vec3 kEye{0.0f, 1.6f, 0.0f};
inline constexpr glm::vec3 kDropPoint{1.5f, 0.5f, 1.0f};
inline constexpr glm::vec3 kPlankDropPoint{-1.5f, 0.5f, 1.0f};
/// The buttons' centres, pixels on the default 1280 x 720 screen.
inline constexpr glm::vec2 kPickUpButton{440.0f, 360.0f};
inline constexpr glm::vec2 kDropButton{640.0f, 360.0f};
inline constexpr glm::vec2 kPlaceButton{840.0f, 360.0f};

struct PickUpRoom {
  PickUpRoom() {
    auto recording = std::make_unique<engine::NullAudioBackend>();
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    scene().beginBuild();
    makeHolder();
    wireTables();
    wireParts();
    makeHelpers();
    makeButtons();
    scene().endBuild();
  }

  using P = brekka::pickUp;

  engine::Scene& scene() { return driver.scene(); }
  void steps(int count) { driver.frames(count); }

  /// A 0.3 m box tagged `tag` on the aim line, `distance` metres ahead of the eye.
  SceneObject& put(const std::string& tag, float distance = 2.0f, bool trigger = false) {
    SceneObject& o = box("Lying " + tag, tag, kEye + glm::vec3(0, 0, distance), glm::vec3(0.3f), trigger);
    steps(1);
    return o;
  }
  /// A finger comes down on `at` for a frame and lifts there the next; one more frame lets the
  /// dispatcher act on the press.
  void tap(glm::vec2 at) {
    input.fingerDown(1, at);
    steps(1);
    input.fingerUp(1, at);
    steps(2);
  }
  /// Puts `tag` ahead and presses the pick-up button.
  void take(const std::string& tag) {
    put(tag);
    tap(kPickUpButton);
  }
  void drop() { tap(kDropButton); }

  /// A wired object by its field's name (hand models and texts are found while hidden too).
  SceneObject& part(const std::string& name) { return *parts.at(name); }
  bool shown(const std::string& name) { return part(name).activeSelf(); }
  /// How many times a clip of this name began to play.
  int played(const std::string& clip) const { return static_cast<int>(backend->startedCount(clip)); }
  /// The copies of the template `name` in the scene.
  std::vector<SceneObject*> copies(const std::string& name) {
    std::vector<SceneObject*> found;
    for (const auto& o : scene().objects()) {
      if (!o->destroyed() && o->name() == name + "(Clone)") found.push_back(o.get());
    }
    return found;
  }
  std::vector<std::string> journal(std::string_view prefix = "") {
    return testing_support::journalTexts(driver.engine(), prefix);
  }

  SceneObject& make(const std::string& name, glm::vec3 position = {0, 0, 0}, engine::Transform* parent = nullptr) {
    SceneObject& o = scene().create(name, parent);
    o.transform().setLocalPosition(position);
    return o;
  }
  SceneObject& box(const std::string& name, const std::string& tag, glm::vec3 centre, glm::vec3 size,
                   bool trigger = false) {
    return testing_support::staticBox(scene(), name, tag, centre, size, trigger);
  }

  testing_support::FrameDriver driver{kFps};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::PhysicsWorld& physics = driver.engine().addSystem<engine::PhysicsWorld>();
  engine::UiSystem& ui = driver.engine().addSystem<engine::UiSystem>();
  engine::NullAudioBackend* backend = nullptr;

  SceneObject* seeRay = nullptr;
  SceneObject* holder = nullptr;
  P* items = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  engine::ClipPlayer* shotgunClips = nullptr;
  std::map<std::string, SceneObject*> parts;
  std::vector<std::unique_ptr<engine::CodeTemplate>> templates;

  /// A silent clip named `name`, for a sound field.
  const engine::SoundClip* sound(const std::string& name) {
    auto made = std::make_unique<engine::SoundClip>(name, 1000, 1, std::vector<float>(200, 0.0f));
    return &static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(made)));
  }

 protected:
  SceneObject& hidden(const std::string& name, engine::Transform* parent = nullptr) {
    SceneObject& o = make(name, {0, 0, 0}, parent);
    o.setActive(false);
    parts[name] = &o;
    return o;
  }
  const engine::Template* copyOf(std::string_view name, std::string_view tag) {
    templates.push_back(std::make_unique<engine::CodeTemplate>(std::string(name), [tag](SceneObject& root) {
      root.setTag(std::string(tag));
      root.addComponent<engine::BoxCollider>().size = glm::vec3(0.3f);
    }));
    return templates.back().get();
  }

 private:
  void wire(std::string_view name, P::ObjectRef P::*member, engine::Transform* parent = nullptr) {
    items->*member = &hidden(std::string(name), parent);
  }
  void makeHolder() {
    box("Floor", "golv", {0, -0.5f, 0}, {20, 1, 20});
    seeRay = &make("SeeRay", kEye);
    box("Hands", "Untagged", kEye + glm::vec3(0, -0.1f, 0.4f), {0.5f, 0.4f, 0.2f}).setLayer(8);
    holder = &make("HandHolder", {0.45f, -0.45f, 0.9f}, &seeRay->transform());
    holder->addComponent<engine::AudioSource>();
    items = &holder->addComponent<P>();
    items->SeeRay = seeRay;
    items->plockaUppObject = sound("plockaUppObject");
    items->plockaUppNyckel = sound("plockaUppNyckel");
    items->plockaUppCrossbow = sound("plockaUppCrossbow");
    items->pickUpTeddy = sound("pickUpTeddy");
  }
  void wireTables() {
    for (const P::ItemRow& row : P::itemRows()) {
      wire(row.hand.name, row.hand.member, &holder->transform());
      items->*row.copy.member = copyOf(row.copy.name, row.tag);
    }
    for (const auto& text : P::nameTexts()) wire(text.name, text.member);
    for (const auto& text : P::hintTexts()) wire(text.name, text.member);
    items->newArrow = copyOf("newArrow", "arrow");
  }
  void wireParts() {
    wire("arrowButton", &P::arrowButton);
    wire("shootArrowRay", &P::shootArrowRay);
    wire("arrowArmborst", &P::arrowArmborst, &items->armborst->transform());
    wire("Armborstladdad", &P::Armborstladdad, &items->armborst->transform());
    wire("ArmborstOladdad", &P::ArmborstOladdad, &items->armborst->transform());
    wire("shootButton", &P::shootButton);
    wire("shootRay", &P::shootRay);
    wire("ammo", &P::ammo, &items->oldShotgun->transform());
    wire("mittenRing", &P::mittenRing);
    wire("highlightedPlanka", &P::highlightedPlanka);
    wire("highlightedPlankaTrigger", &P::highlightedPlankaTrigger);
    wire("plankaHole", &P::plankaHole);
    items->dropPoint = &make("DropPoint", kDropPoint);
    items->dropPointPlanka = &make("DropPointPlanka", kPlankDropPoint);
  }
  void makeHelpers() {
    SceneObject& bank = make("SoundHolder");
    auto& sounds = bank.addComponent<brekka::soundEffects>();
    sounds.crossbowLoad = sound("crossbowLoad");
    sounds.shotgunLoad = sound("shotgunLoad");
    sounds.shotgunEmpty = sound("shotgunEmpty");
    sounds.pickUpLoaded = sound("pickUpLoaded");
    items->soundHolder = &bank;
    SceneObject& brekka = make("Brekka", {0, 0, -8});
    brain = &brekka.addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    items->Brekka = &brekka;
    SceneObject& anim = make("OldShotgunAnim");
    shotgunClips = &testing_support::addClips(driver.engine(), anim, {"Load", "OpenEmpty"}, 0.5f);
    items->oldShotgunAnim = shotgunClips;
  }
  template <typename Button>
  void button(const std::string& name, P::ObjectRef P::*member, glm::vec2 centre) {
    SceneObject& o = hidden(name);
    auto& image = o.addComponent<engine::UiImage>();
    const glm::vec2 offset = centre - glm::vec2(640.0f, 360.0f);
    image.rect.offsetMin = offset - glm::vec2(50.0f);
    image.rect.offsetMax = offset + glm::vec2(50.0f);
    o.addComponent<Button>().handHolder = holder;
    items->*member = &o;
  }
  void makeButtons() {
    button<brekka::SeeObjects>("pickUpButton", &P::pickUpButton, kPickUpButton);
    button<brekka::dropObjects>("dropObjectButton", &P::dropObjectButton, kDropButton);
    button<brekka::placePlankaHole>("placeObjectButton", &P::placeObjectButton, kPlaceButton);
  }
};

}  // namespace pickup_fixture
