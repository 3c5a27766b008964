// The items' pieces in the shipped house: a hand model per item under the player's hand holder,
// hidden and without colliders; a template per item for its dropped copy, which looks like the
// item where it lies, falls to the floor, calls Brekka there and can be aimed at again; the drop
// points that put a copy down ahead of the player; the name and hint texts, each on one line clear
// of the on-screen controls; the place button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/TextAtlas.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseSources.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ObjectNames.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/JournalTexts.h"

namespace {

using shipped_game::kFrame;

struct Item {
  const char* tag;
  const char* hand;     // its hand model under the hand holder
  const char* dropped;  // the template of its dropped copy
  const char* sound;    // the sound of its every fall
};

// Every row of the pick-up table.
const std::vector<Item> kItems = {
    {"avbitare", "HandAvbitare", "Avbitare", "fall_metal"},
    {"hammer", "HandHammer", "Hammer", "fall_metal"},
    {"vas", "HandVas", "Vas", "fall_china"},
    {"vas2", "HandVas2", "Vas2", "fall_china"},
    {"safekey", "HandSafeKey", "SafeKey", "fall_metal"},
    {"exitkey", "HandExitKey", "ExitKey", "fall_metal"},
    {"hanglockkey", "HandHanglockKey", "HanglockKey", "fall_metal"},
    {"dpadlockCode", "HandPadlockCode", "PadlockCode", "cardboard_thud"},
    {"armborst", "HandArmborst", "Armborst", "fall_wood"},
    {"weaponkey", "HandWeaponKey", "WeaponKey", "fall_metal"},
    {"screwdriver", "HandScrewdriver", "Screwdriver", "fall_metal"},
    {"plankawalk", "HandPlankaWalk", "PlankaWalk", "fall_wood"},
    {"battery", "HandBattery", "Battery", "fall_metal"},
    {"tb1", "HandTavelbit1", "Tavelbit1", "fall_frame_1"},
    {"tb2", "HandTavelbit2", "Tavelbit2", "fall_frame_2"},
    {"tb3", "HandTavelbit3", "Tavelbit3", "fall_frame_1"},
    {"tb4", "HandTavelbit4", "Tavelbit4", "fall_frame_2"},
    {"playhousekey", "HandPlayhouseKey", "PlayhouseKey", "fall_metal"},
    {"melon", "HandMelon", "Melon", "fall_thud"},
    {"teddy", "HandTeddy", "Teddy", "cardboard_thud"},
    {"kugg1", "HandKugg1", "Kugg1", "fall_metal"},
    {"kugg2", "HandKugg2", "Kugg2", "fall_metal"},
    {"message", "HandMessageNote", "MessageNote", "cardboard_thud"},
    {"brunnsvevpickup", "HandBrunnsvev", "Brunnsvev", "fall_metal"},
    {"shotgun", "HandShotgun", "Shotgun", "fall_metal"},
    {"shotgunp1", "HandShotgunPart1", "ShotgunPart1", "fall_metal"},
    {"shotgunp2", "HandShotgunPart2", "ShotgunPart2", "fall_metal"},
    {"shotgunp3", "HandShotgunPart3", "ShotgunPart3", "fall_metal"},
    {"carkey", "HandCarKey", "CarKey", "fall_metal"},
};

// What an object looks like: how many of its drawn parts show each mesh in each colour.
using Look = std::map<std::tuple<std::string, int, int, int>, int>;

void addLook(const engine::SceneObject& object, Look& look) {
  if (const auto* r = object.getComponent<engine::Renderer>()) {
    const glm::vec4 c = r->drawnMaterial().color * 100.0f;
    ++look[{r->mesh, static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
            static_cast<int>(std::lround(c.z))}];
  }
  for (const engine::Transform* child : object.transform().children()) addLook(child->object(), look);
}
Look lookOf(const engine::SceneObject& object) {
  Look look;
  addLook(object, look);
  return look;
}
// True when every drawn part of `part` is drawn in `whole` too.
bool within(const Look& part, const Look& whole) {
  // Counts matter as well as kinds: two equal parts need at least two in whole, which may hold
  // more besides. Asked both ways, it means equal looks. An empty part is within anything, so a
  // test that asks one way has to rule out an empty look first.
  return std::all_of(part.begin(), part.end(), [&](const auto& p) {
    auto it = whole.find(p.first);
    return it != whole.end() && it->second >= p.second;
  });
}

// Goes through the children as well, since a single collider deep inside a hand model would
// already be one too many.
int collidersIn(const engine::SceneObject& object) {
  int n = static_cast<int>(object.getComponents<engine::Collider>().size());
  for (const engine::Transform* child : object.transform().children()) n += collidersIn(child->object());
  return n;
}

// The shipped house, with ways to reach Brekka's brain, make copies from templates and find the
// originals they are compared with.
class ItemPieces : public shipped_game::ShippedHouse {
 protected:
  brekka::EnemyAIBrekka& brain() { return *scene().find("BrekkaParent")->getComponent<brekka::EnemyAIBrekka>(); }
  /// Day one's wake-up; then Brekka's brain is switched off, so noises are only flags and markers.
  void quietHouse() {
    wakeUp();
    brain().setEnabled(false);
    testing_support::journalTexts(engine());
  }
  // GoogleTest allows its fatal asserts in void functions alone, so a missing template is reported
  // with the non-fatal kind, with problem as the reason. The name must be a template the game has,
  // as the reference is needed either way.
  const engine::JsonTemplate& templateOf(const std::string& name) {
    std::string problem;
    const engine::JsonTemplate* tmpl = game_->scenes->templates().find(name, problem);
    EXPECT_NE(tmpl, nullptr) << problem;
    return *tmpl;
  }
  // The copy stays in the scene until the caller destroys it.
  engine::SceneObject& copyOf(const std::string& name, glm::vec3 at, glm::quat rotation) {
    return scene().instantiate(templateOf(name), at, rotation);
  }
  engine::SceneObject& holder() { return *any("HandHolder"); }
  /// The shipped objects tagged `tag`, switched on or off, that are no copies.
  std::vector<engine::SceneObject*> tagged(std::string_view tag) {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : scene().objects()) {
      // A copy has the same tag as its original, so without the check for the clone suffix it
      // would be compared with itself. Destroyed objects can still be in the scene's list and are
      // passed over.
      if (object->tag() == tag && !object->destroyed() && !object->name().ends_with(brekka::kCloneSuffix)) {
        found.push_back(object.get());
      }
    }
    return found;
  }
  /// The screen rectangle of the image `path`: a name, or a name and the path of a child under it.
  engine::UiRect rectOf(std::string_view path) {
    // Splits at the first slash: JoystickParent/Ring looks up JoystickParent by name, then Ring
    // beneath it. When nothing is found, the failure is recorded and an empty rectangle returned,
    // so the caller's loop can go on.
    const std::size_t slash = path.find('/');
    engine::SceneObject* o = any(path.substr(0, slash));
    if (o && slash != std::string_view::npos) o = o->findChild(path.substr(slash + 1));
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<engine::UiImage>()->screenRect() : engine::UiRect{};
  }
};

// Each copy is made at y -50, away from the rooms, and destroyed before the next row. The looks
// are compared one way, because a hand model may show more than the item itself.
TEST_F(ItemPieces, EveryItemHasAHiddenHandModelWithoutCollidersThatLooksLikeIt) {
  for (const Item& item : kItems) {
    SCOPED_TRACE(item.hand);
    engine::SceneObject* hand = any(item.hand);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), &holder());
    EXPECT_FALSE(hand->activeSelf()) << "shown only while the item is held";
    EXPECT_EQ(hand->layer(), 8) << "the aim and door rays pass the hand models";
    EXPECT_EQ(collidersIn(*hand), 0);
    engine::SceneObject& copy = copyOf(item.dropped, {0, -50, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(lookOf(copy).empty());
    EXPECT_TRUE(within(lookOf(copy), lookOf(*hand))) << "the hand model shows the item";
    scene().destroy(copy);
  }
}

TEST_F(ItemPieces, TheCrossbowShowsItsStringSlackAndTheShotgunBreaksOpenEmptyAndClosesLoaded) {
  wakeUp();
  engine::SceneObject& crossbow = *any("HandArmborst");
  EXPECT_TRUE(crossbow.findChild("ArmborstOladdad")->activeSelf());
  EXPECT_FALSE(crossbow.findChild("Armborstladdad")->activeSelf());
  EXPECT_FALSE(crossbow.findChild("ArrowArmborst")->activeSelf());

  engine::SceneObject& gun = *any("HandShotgun");
  EXPECT_FALSE(gun.findChild("Ammo")->activeSelf());
  const engine::Transform& hinge = gun.findChild("Hinge")->transform();
  // The gun starts hidden like the other hand models, so it is switched on before its clips are
  // played.
  gun.setActive(true);
  auto* clips = gun.getComponent<engine::ClipPlayer>();
  ASSERT_NE(clips, nullptr);
  ASSERT_TRUE(clips->play("OpenEmpty"));
  run(1.0);
  // The angle may come back as -35 or as 325. Adding 35 and taking the remainder by 360 brings
  // both to 0, so the check does not depend on the form.
  EXPECT_NEAR(std::remainder(engine::toEuler(hinge.localRotation()).x + 35.0f, 360.0f), 0.0f, 0.5f)
      << "held open, muzzle down";
  // Load starts from the open pose that OpenEmpty left behind, so reaching 0 shows that this clip
  // turned the hinge back.
  ASSERT_TRUE(clips->play("Load"));
  run(1.0);
  EXPECT_NEAR(std::remainder(engine::toEuler(hinge.localRotation()).x, 360.0f), 0.0f, 0.5f) << "closed on the shells";
}

struct Dropped {
  const char* dropped;
  const char* tag;
  const char* source;
  const char* sound;
  bool everyFall;  // it calls her again at each fall
};

// The arrow has no row in kItems and is added by hand: its noise source is of another type, and it
// calls her on its first fall alone.
std::vector<Dropped> droppedCopies() {
  std::vector<Dropped> all;
  for (const Item& item : kItems) all.push_back({item.dropped, item.tag, "HandObjectFalls", item.sound, true});
  all.push_back({"Arrow", "arrow", "arrowFalls", "fall_wood", false});
  return all;
}

TEST_F(ItemPieces, EveryDroppedCopyLooksLikeTheItemWhereItLies) {
  for (const Dropped& d : droppedCopies()) {
    SCOPED_TRACE(d.dropped);
    engine::SceneObject& copy = copyOf(d.dropped, {0, -50, 0}, glm::quat(1, 0, 0, 0));
    const Look look = lookOf(copy);
    // Compared both ways, so kinds and counts of parts must be equal. A tag may have several
    // objects lying about, or none, in which case there is nothing to compare.
    for (engine::SceneObject* lying : tagged(d.tag)) {
      SCOPED_TRACE(lying->name());
      EXPECT_TRUE(within(look, lookOf(*lying)) && within(lookOf(*lying), look));
    }
    scene().destroy(copy);
  }
}

TEST_F(ItemPieces, EveryDroppedCopyFallsToTheFloorCallsBrekkaAndCanBeAimedAtAgain) {
  quietHouse();
  auto* physics = engine().system<engine::PhysicsWorld>();
  const glm::vec3 at{24.5f, 1.35f, 7.5f};  // over a free stretch of the hall floor
  for (const Dropped& d : droppedCopies()) {
    SCOPED_TRACE(d.dropped);
    engine::SceneObject& copy = copyOf(d.dropped, at, engine::fromEuler({0, 30, 0}));
    EXPECT_EQ(copy.tag(), d.tag) << "picked up again by its tag";
    auto* body = copy.getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    auto* source = copy.findChild("FallVolume")->getComponent<brekka::OneClipNoiseSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->typeName(), d.source);
    EXPECT_EQ(source->ParentObject.get(), &copy) << "its noise source belongs to the copy itself";
    ASSERT_NE(source->ObjectLjud, nullptr);
    EXPECT_EQ(source->ObjectLjud->name(), d.sound);

    for (int fall = 1; fall <= 2; ++fall) {
      SCOPED_TRACE(fall);
      // Cleared before each fall, with the sound count taken anew, so that what the first fall set
      // cannot pass for the second.
      brain().brekkaHearObject = false;
      const int sounded = started(d.sound);
      // Ends as soon as the flag is set, or gives false after 3 seconds. For the arrow's second
      // fall that full wait is the expected result.
      const bool heard = runUntil([&] { return brain().brekkaHearObject; }, 3.0);
      EXPECT_EQ(heard, fall == 1 || d.everyFall) << "a noise where it meets the floor";
      EXPECT_EQ(started(d.sound) > sounded, heard) << "its sound with its noise";
      run(1.5);
      EXPECT_LT(copy.transform().position().y, 0.5f) << "it lies on the floor";
      EXPECT_GT(copy.transform().position().y, -0.1f);
      // Put back up at rest; with its velocity kept, it would carry old motion into the next fall.
      // This happens after the second fall too, so the copy drops a third time, and the run after
      // the loop gives it time to settle before the ray is cast.
      copy.transform().setPosition(at);
      body->setVelocity(glm::vec3(0.0f));
    }
    run(2.0);
    const glm::vec3 lying = copy.transform().position();
    // Cast straight down from 2.2 above the copy. Layer 8, the hand models, is masked out and
    // triggers are ignored, so neither can get in the way. The collider met may sit on a child of
    // the copy, hence the isChildOf check below.
    const auto hit = physics->raycast(lying + glm::vec3(0, 2.2f, 0), {0, -1, 0}, 5.0f, ~(1u << 8),
                                      engine::QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(hit->object == &copy || hit->object->transform().isChildOf(copy.transform()))
        << "the aim ray meets it, not " << hit->object->name();
    scene().destroy(copy);
    run(0.6);
  }
}

// Both drop points hang under the camera and so tip with the head, which is why a level view and
// one 30 degrees down are tried for each copy.
TEST_F(ItemPieces, TheDropPointsPutEveryCopyDownAheadOfThePlayerOnTheFloor) {
  quietHouse();
  engine::SceneObject& player = *scene().find("Player");
  player.transform().setPosition({24.5f, 1.46f, 5.0f});  // in the hall, facing north
  run(0.5);
  engine::Transform& head = scene().find("Player/CameraShakeAnim")->transform();
  for (float pitch : {0.0f, 30.0f}) {
    for (const Dropped& d : droppedCopies()) {
      const char* pointName = d.tag == std::string_view("plankawalk") ? "DropPointPlanka" : "DropPoint";
      SCOPED_TRACE(std::string(d.dropped) + " at " + pointName + ", looking down " + std::to_string(pitch));
      head.setLocalRotation(engine::fromEuler({pitch, 0, 0}));
      const engine::Transform& point = any(pointName)->transform();
      EXPECT_EQ(point.parent(), &scene().find("Player/CameraShakeAnim/Main Camera")->transform());
      // Read before the copy appears, so a push shows up as distance from here. North is +z, so
      // ahead of the player means a larger z, by more than 0.5.
      const glm::vec3 stood = player.transform().position();
      engine::SceneObject& copy = copyOf(d.dropped, point.position(), point.rotation());
      run(2.0);
      const glm::vec3 lying = copy.transform().position();
      EXPECT_LT(lying.y, 0.5f) << "on the floor";
      EXPECT_GT(lying.y, -0.1f) << "not through it";
      EXPECT_GT(lying.z - stood.z, 0.5f) << "ahead of the player";
      EXPECT_LT(glm::distance(player.transform().position(), stood), 0.01f) << "the copy never pushed the player";
      scene().destroy(copy);
      run(0.6);
    }
  }
}

// The texts the dispatcher shows: the name of what the player aims at, and the hint of a failed use.
const std::vector<const char*> kNameTexts = {
    "AvbitarTongText", "hammerText",      "safeKeyText",       "HusnyckelText",  "hangLockKeyText",
    "padlockCodeText", "CrossbowText",    "weaponKeyText",     "screwdriverText", "plankText",
    "batteryText",     "tavelbitText",    "playhouseKeyText",  "melonText",       "teddyText",
    "cogwheelText",    "winchhandleText", "ShotgunText",       "PartOfShotgunText", "carKeyText",
    "TranquilizerDartText", "AmmoText"};
// Kept apart from the names because a name and a hint can show together and need separate heights.
// The strings are object names looked up in the scene, so their uneven capitals have to stay as
// they are.
const std::vector<const char*> kHintTexts = {
    "NeedhangLockKeyText", "NeedpadlockCodeText", "NeedhammerText",       "NeedsafeKeyText",
    "NeedAvbitarTongText", "NeedHusnyckelText",   "NeedCrossbowText",     "NeedweaponKeyText",
    "NeedscrewdriverText", "NeedbatteryText",     "NeedplayhouseKeyText", "cutThingsHereText",
    "NeedWinchhandleText", "NeedFindSwitchText",  "missinTavelbitarText", "NeedcarKeyText",
    "CantopenDoorYetText", "SomethingMissingHereText", "somethingInsideMelonText", "NeedShotgunText",
    "ShotgunLoadedText",   "MaybeUsePlanksText"};

// The controls a text must not cover, and the aim ring and dot in the middle.
const std::vector<const char*> kControls = {
    "JoystickParent/Ring", "PlayerHukarSigButton", "OptionButton", "PickUpButton", "OpenButton", "DropButton",
    "PlaceButton", "ShootButton", "BedButton1", "CarButton", "TrapButton", "TrapBar", "MittenRing", "MittPrick"};

// The comparisons are strict, so rectangles that just share an edge do not overlap: 0..10 and
// 10..20 are apart, since 10 < 10 is false.
bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(ItemPieces, EveryNameAndHintIsHiddenAndReadsOnOneLineClearOfTheControls) {
  std::string error;
  std::unique_ptr<app::TextAtlas> font = app::TextAtlas::bake(app::TextAtlas::kGameFont, error);
  ASSERT_NE(font, nullptr) << error;
  // Track the highest top edge of the names and the lowest bottom edge of the hints; the first
  // text of each kind replaces the start value. Heights grow upward, so names have to stay below
  // hints.
  float namesTop = 0.0f, hintsBottom = 1e9f;
  for (const auto& [names, isName] : {std::pair{&kNameTexts, true}, std::pair{&kHintTexts, false}}) {
    for (const char* name : *names) {
      SCOPED_TRACE(name);
      engine::SceneObject* object = any(name);
      ASSERT_NE(object, nullptr);
      EXPECT_FALSE(object->activeSelf());
      auto* text = object->getComponent<engine::UiText>();
      ASSERT_NE(text, nullptr);
      // An empty text would leave no glyphs to measure, so the test stops here.
      ASSERT_FALSE(text->text.empty());
      EXPECT_TRUE(std::all_of(text->text.begin(), text->text.end(), [](char c) { return c >= ' ' && c <= '~'; }))
          << "plain letters the font draws";
      const engine::UiRect box = text->screenRect();
      EXPECT_LE(font->lineWidth(text->text, text->fontSize), box.width) << "one line";
      EXPECT_LE(static_cast<float>(text->fontSize), box.height);
      EXPECT_NEAR(box.center().x, 640.0f, 1.0f) << "centred";
      // Starts inside out, so the first glyph sets every edge. The glyphs are measured instead of
      // the text's box, because the box may be wider than the words and reach over a control that
      // the words leave clear.
      engine::UiRect drawn{1e9f, 1e9f, 0, 0};
      glm::vec2 hi(-1e9f);
      for (const app::GlyphQuad& g : font->layOut(text->text, text->fontSize, text->alignment, box)) {
        drawn.x = std::min(drawn.x, g.screen.x);
        drawn.y = std::min(drawn.y, g.screen.y);
        hi = glm::max(hi, g.screen.max());
      }
      // Worked out after the loop, since a later glyph can still move the left or lower edge.
      drawn.width = hi.x - drawn.x;
      drawn.height = hi.y - drawn.y;
      for (const char* control : kControls) EXPECT_FALSE(overlap(drawn, rectOf(control))) << "covers " << control;
      if (isName) {
        namesTop = std::max(namesTop, drawn.y + drawn.height);
      } else {
        hintsBottom = std::min(hintsBottom, drawn.y);
      }
    }
  }
  EXPECT_LT(namesTop, hintsBottom) << "a name and a hint shown together do not overlap";
}

TEST_F(ItemPieces, ThePlaceButtonWaitsHiddenBesideTheDropButton) {
  engine::SceneObject& place = *any("PlaceButton");
  EXPECT_FALSE(place.activeSelf());
  EXPECT_EQ(place.parent(), any("DropButtonHolder")) << "hidden and shown with the other item buttons";
  auto* image = place.getComponent<engine::UiImage>();
  ASSERT_NE(image->graphic(), nullptr);
  EXPECT_EQ(image->graphic()->name(), "button_place");
  const engine::UiRect rect = image->screenRect();
  // Same column as the drop button; the loop below then shows that it lies on neither that button
  // nor another control.
  EXPECT_NEAR(rect.center().x, rectOf("DropButton").center().x, 1.0f);
  for (const char* control : kControls) {
    // The list holds this button's own name too, and a rectangle overlaps itself.
    if (std::string_view(control) == "PlaceButton") continue;
    EXPECT_FALSE(overlap(rect, rectOf(control))) << control;
  }
}

}  // namespace
