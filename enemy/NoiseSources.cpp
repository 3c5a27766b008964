/*
 * Makes falling and knocked-over objects call Brekka when their trigger meets the floor. The usual
 * path is a tag test in onTriggerEnter, then raiseNoise for the flags, the sound and the marker,
 * then a sequence that waits before it freezes, renames or destroys the object. The types differ
 * in how they treat repeated contacts: some latch a flag, some switch their own trigger off, and
 * some react each time. The trigger sits on the source's own object, while the thing that falls is
 * ParentObject. The sound-only types at the end skip the brain and the marker.
 */
#include "enemy/NoiseSources.h"

#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "enemy/NoiseSound.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/ObjectNames.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr std::string_view kFallenSuffix = "(Clone)";

// These are seconds between raising the noise and stopping the fallen object, so that it can come
// to rest by physics first.
constexpr double kFallFloorSettle = 5.0;
constexpr double kDestroysSettle = 3.0;
constexpr double kDestroysLinger = 10.0;
constexpr double kTavlaSettle = 6.0;
constexpr double kLjusstakeSettle = 3.0;
constexpr double kStoneLife = 5.0;

// Named values for the first argument of raiseNoise. Clearing lets her watchdog be reset for this
// noise; keeping leaves resetSafeTimer as it was.
constexpr bool kClearsSafeTimer = true;
constexpr bool kKeepsSafeTimer = false;

void report(const engine::Component& source, const std::string& what) {
  engine::logLine("enemy", engine::describe(source) + ": " + what);
}

// The fields every falling source registers, in their declaration order, and the looks-ups of its start.
template <typename T>
engine::TypeBuilder<T> addFallingSource(engine::ComponentRegistry& registry) {
  engine::TypeBuilder<T> type = registry.add<T>();
  // The explicit field types are needed because these members belong to the base class, so
  // &T::Brekka by itself is not typed as a member of T.
  type.template field<engine::Ref<engine::SceneObject>>("Brekka", &T::Brekka)
      .template field<const engine::Template*>("spawnObject", &T::spawnObject)
      .template field<engine::Ref<engine::SceneObject>>("ParentObject", &T::ParentObject)
      .looksUpObject(std::string(kBrekkaName))
      .looksUpTag(std::string(kFloorTag));
  return type;
}

// For sources with a single clip. The type with an array of clips registers its ObjectLjud itself,
// on top of addFallingSource.
template <typename T>
engine::TypeBuilder<T> addOneClipSource(engine::ComponentRegistry& registry) {
  engine::TypeBuilder<T> type = addFallingSource<T>(registry);
  type.template field<const engine::SoundClip*>("ObjectLjud", &T::ObjectLjud);
  return type;
}

// A source without a marker template would raise noises that lead nowhere: refused at load.
void checkMarkerTemplate(const FallingNoiseSource& source, engine::FieldChecks& checks) {
  if (!source.spawnObject) checks.fail("spawnObject", "the marker template \"TempNavObjects\"");
}

// A falling source that places markers: its template is required, the current marker is found by name.
template <typename T>
engine::TypeBuilder<T>& placesMarkers(engine::TypeBuilder<T>& type) {
  // The check receives the concrete T, and the shared test then works on its base class. The
  // sound-only types don't pass through here, so they load without a template.
  return type.looksUpObject(std::string(kNoiseMarkerName)).check([](const T& t, engine::FieldChecks& checks) {
    checkMarkerTemplate(t, checks);
  });
}

}  // namespace

// An object found by name wins over the reference set in the scene; if none is found, that
// reference stays in use. A subclass that overrides start has to call this one, or the lookup is
// lost.
void FallingNoiseSource::start() {
  if (engine::SceneObject* found = scene().find(kBrekkaName)) Brekka = found;
  else report(*this, "no scene object \"" + std::string(kBrekkaName) + "\", so Brekka stays as the scene set it");
}

// The three steps are independent: a missing brain, clip or template is logged and the others
// still run. An empty field name means a silent source and skips the sound step without a log
// line, whereas a null clip with a field name is logged.
void FallingNoiseSource::raiseNoise(bool clearsSafeTimer, const engine::SoundClip* sound, std::string_view field) {
  if (EnemyAIBrekka* brain = brainToCall(*this, Brekka)) setNoiseFlags(*brain, clearsSafeTimer);
  if (!field.empty()) playOnOwnSource(*this, sound, field);
  placeMarkerReplacing(*this, spawnObject);
}

// Only triggers go off, which ends further floor contacts through them. Solid colliders stay on,
// so the object can still rest on the floor while it settles.
void FallingNoiseSource::ownTriggerOff() {
  for (engine::Collider* collider : object().getComponents<engine::Collider>()) {
    if (collider->isTrigger) collider->setEnabled(false);
  }
}

// Both steps belong together: with its collider off and its body still dynamic, the object would
// drop through the floor. Making the body kinematic holds it where it came to rest. Only one
// collider is switched off here, so an object that stands on several needs its own handling, as
// the candlestick has.
void FallingNoiseSource::parentStill() {
  engine::SceneObject* fallen = parent("lie still");
  if (!fallen) return;
  if (auto* collider = fallen->getComponent<engine::Collider>()) collider->setEnabled(false);
  if (auto* body = fallen->getComponent<engine::RigidBody>()) body->setKinematic(true);
}

void FallingNoiseSource::markParentFallen() {
  engine::SceneObject* fallen = parent("be marked fallen");
  // The suffix is added on each call, so "Vase" becomes "Vase(Clone)" and a second call would give
  // "Vase(Clone)(Clone)". Callers that can run more than once need a guard such as nameIt. Lookups
  // by the former name no longer find the object.
  if (fallen) fallen->setName(fallen->name() + std::string(kFallenSuffix));
}

void FallingNoiseSource::moveParentTo(const engine::Transform* point) {
  engine::SceneObject* fallen = parent("go back to the reset point");
  if (!fallen) return;
  if (!point) {
    report(*this, "objectResetPos is not set, so the fallen object stays where it is");
    return;
  }
  // Only the position is set; the object keeps the rotation it had when it fell.
  fallen->transform().setPosition(point->position());
}

// Returns null after logging, so that callers can keep the value the scene gave them instead of
// overwriting it.
engine::Transform* FallingNoiseSource::findAtStart(std::string_view name) const {
  engine::SceneObject* found = scene().find(name);
  if (!found) report(*this, "no scene object \"" + std::string(name) + "\" to look up");
  return found ? &found->transform() : nullptr;
}

// The action completes the log sentence "so nothing can ...", so pass a bare verb phrase such as
// "lie still".
engine::SceneObject* FallingNoiseSource::parent(std::string_view action) const {
  if (!ParentObject) report(*this, "ParentObject is not set, so nothing can " + std::string(action));
  return ParentObject;
}

void objectFallFloor::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<objectFallFloor>(registry);
  type.field("touchGround", &objectFallFloor::touchGround);
  placesMarkers(type);
}

void objectFallFloor::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kFloorTag) || touchGround) return;
  // Latched before the sequence starts, so a second floor contact during the five-second wait
  // raises no second noise.
  touchGround = true;
  startSequence(fallen());
}

engine::Sequence objectFallFloor::fallen() {
  raiseNoise(kClearsSafeTimer, ObjectLjud, "ObjectLjud");
  // The noise comes before the wait and the freeze after it: trigger off at 0 s, parent still and
  // renamed at 5 s.
  ownTriggerOff();
  co_await engine::waitSeconds(kFallFloorSettle);
  parentStill();
  markParentFallen();
}

void ObjectFallFloorMultiple::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<ObjectFallFloorMultiple>(registry);
  placesMarkers(type);
}

void ObjectFallFloorMultiple::onTriggerEnter(engine::SceneObject& other) {
  // There is no latch flag here; it is ownTriggerOff in the sequence that ends further contacts.
  if (other.compareTag(kFloorTag)) startSequence(fallen());
}

engine::Sequence ObjectFallFloorMultiple::fallen() {
  raiseNoise(kKeepsSafeTimer, ObjectLjud, "ObjectLjud");
  ownTriggerOff();
  co_await engine::waitSeconds(kFallFloorSettle);
  parentStill();
  markParentFallen();
}

void ObjectFallFloorDestroys::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<ObjectFallFloorDestroys>(registry);
  type.field("touchGround", &ObjectFallFloorDestroys::touchGround);
  placesMarkers(type);
}

void ObjectFallFloorDestroys::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kFloorTag) || touchGround) return;
  touchGround = true;
  startSequence(fallen());
}

engine::Sequence ObjectFallFloorDestroys::fallen() {
  raiseNoise(kKeepsSafeTimer, ObjectLjud, "ObjectLjud");
  ownTriggerOff();
  co_await engine::waitSeconds(kDestroysSettle);
  parentStill();
  markParentFallen();
  // The object stays visible, frozen and renamed, during this second wait: still at 3 s, destroyed
  // at 13 s after the noise.
  co_await engine::waitSeconds(kDestroysLinger);
  // The source sits below the parent, so this sequence ends with it.
  if (engine::SceneObject* fallen = parent("be destroyed")) scene().destroy(*fallen);
}

void objectsFallFloorTavla::registerType(engine::ComponentRegistry& registry) {
  auto type = addFallingSource<objectsFallFloorTavla>(registry);
  type.field("ObjectLjud", &objectsFallFloorTavla::ObjectLjud)
      .field("notMore", &objectsFallFloorTavla::notMore)
      .looksUpObject(std::string(kNoiseMarkerName))
      .check([](const objectsFallFloorTavla& t, engine::FieldChecks& checks) {
        checkMarkerTemplate(t, checks);
        // A clip is drawn from the whole array at every contact: an empty or gappy one would draw nothing.
        bool usable = !t.ObjectLjud.empty();
        // One null entry is enough to refuse the whole array, since a random draw could land on
        // it.
        for (const engine::SoundClip* clip : t.ObjectLjud) usable = usable && clip != nullptr;
        if (!usable) checks.fail("ObjectLjud", "at least one sound clip, and no empty entry");
      });
}

void objectsFallFloorTavla::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kFloorTag)) startSequence(fallen());
}

// This type leaves its trigger on, so several sequences can overlap. With contacts at 0 s and 1 s,
// the parent is stilled at 6 s and again at 7 s, which changes nothing more, but the name must
// gain its suffix only once.
void objectsFallFloorTavla::nameIt() {
  if (notMore) return;
  notMore = true;
  markParentFallen();
}

engine::Sequence objectsFallFloorTavla::fallen() {
  const engine::SoundClip* sound = nullptr;
  // With no clips the sound stays null, and raiseNoise then logs the unset field while the flags
  // and the marker still go ahead.
  if (!ObjectLjud.empty()) {
    sound = ObjectLjud[static_cast<std::size_t>(random().range(0, static_cast<int>(ObjectLjud.size())))];
  }
  raiseNoise(kClearsSafeTimer, sound, "ObjectLjud");
  co_await engine::waitSeconds(kTavlaSettle);
  parentStill();
  nameIt();
}

void ljusstakeFallFloar::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<ljusstakeFallFloar>(registry);
  placesMarkers(type);
}

void ljusstakeFallFloar::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kFloorTag)) startSequence(fallen());
}

engine::Sequence ljusstakeFallFloar::fallen() {
  raiseNoise(kClearsSafeTimer, ObjectLjud, "ObjectLjud");
  ownTriggerOff();
  co_await engine::waitSeconds(kLjusstakeSettle);
  engine::SceneObject* fallen = parent("lie still");
  // The missing parent has already been logged. Leaving here also skips the renaming, which would
  // need the same object.
  if (!fallen) co_return;
  // A candlestick stands on a capsule and a box: both go off.
  for (auto* capsule : fallen->getComponents<engine::CapsuleCollider>()) capsule->setEnabled(false);
  // Each collider of the two kinds is switched off, unlike parentStill, which stops at one. The
  // body is made kinematic next, before the sequence ends, so the candlestick doesn't sink without
  // its colliders.
  for (auto* box : fallen->getComponents<engine::BoxCollider>()) box->setEnabled(false);
  if (auto* body = fallen->getComponent<engine::RigidBody>()) body->setKinematic(true);
  markParentFallen();
}

void noiceObjectFalls::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<noiceObjectFalls>(registry);
  type.looksUpTag(std::string(kGravelTag));
  placesMarkers(type);
}

void noiceObjectFalls::onTriggerEnter(engine::SceneObject& other) {
  // Gravel counts as ground for this source as well as the floor.
  if (!other.compareTag(kFloorTag) && !other.compareTag(kGravelTag)) return;
  // The empty field name makes this a silent noise: she is called and a marker is placed, but no
  // clip plays.
  raiseNoise(kKeepsSafeTimer, nullptr, "");
  // Here the source's own object is the body that fell, so it is stopped directly and not through
  // ParentObject.
  if (auto* body = object().getComponent<engine::RigidBody>()) body->setKinematic(true);
  else report(*this, "no rigid body on its own object to stop");
  startSequence(destroy());
}

engine::Sequence noiceObjectFalls::destroy() {
  co_await engine::waitSeconds(kStoneLife);
  // The marker is an object of its own in the scene, so destroying the source doesn't take the
  // marker with it.
  scene().destroy(object());
}

void HandObjectFalls::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<HandObjectFalls>(registry);
  type.field("objectResetPos", &HandObjectFalls::objectResetPos)
      .looksUpObject(std::string(kResetPointName))
      .looksUpTag(std::string(kResetFloorTag));
  placesMarkers(type);
}

void HandObjectFalls::start() {
  FallingNoiseSource::start();
  // The scene's reset point remains as the fallback when the lookup by name finds nothing.
  if (engine::Transform* point = findAtStart(kResetPointName)) objectResetPos = point;
}

void HandObjectFalls::onTriggerEnter(engine::SceneObject& other) {
  // No latch and no switched-off trigger: the object can be dropped again and again, and each
  // floor contact is a new noise. The reset floor only moves it back, without a noise.
  if (other.compareTag(kFloorTag)) raiseNoise(kClearsSafeTimer, ObjectLjud, "ObjectLjud");
  else if (other.compareTag(kResetFloorTag)) moveParentTo(objectResetPos);
}

void WalkThroughNoiseSource::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kFloorTag)) {
    raiseNoise(kClearsSafeTimer, ObjectLjud, "ObjectLjud");
    // The sequence only opens the way for the player after a delay; the noise itself has already
    // been raised.
    startSequence(HaveMakedSound());
  } else if (other.compareTag(kPlayerTag)) {
    letThrough(other);
  }
}

engine::Sequence WalkThroughNoiseSource::HaveMakedSound() {
  co_await engine::waitSeconds(kWalkThroughDelay);
  haveMakedSound = true;
}

// Knocked over, the box or planks lie in the player's way; from now on the player walks through.
void WalkThroughNoiseSource::letThrough(engine::SceneObject& player) {
  // Until a floor contact and the delay have passed, the object blocks the player as usual. The
  // flag is read only when the player enters the trigger, so a player already inside when it turns
  // true has to enter again.
  if (!haveMakedSound) return;
  engine::SceneObject* knocked = parent("be walked through");
  auto* mover = player.getComponent<engine::CharacterMover>();
  auto* collider = knocked ? knocked->getComponent<engine::Collider>() : nullptr;
  if (!mover || !collider) {
    report(*this, "the player has no character mover or ParentObject no collider, so nothing changes");
    return;
  }
  // The exemption covers just this pair: the object still rests on the floor and still collides
  // with everything else. Nothing here turns it back on.
  engine::PhysicsWorld::of(*this).ignoreCollision(*mover, *collider, true);
}

void KartongMakeSound::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<KartongMakeSound>(registry);
  // haveMakedSound is inherited from the walk-through base, hence the explicit bool, while
  // objectResetPos needs none.
  type.field<bool>("haveMakedSound", &KartongMakeSound::haveMakedSound)
      .field("objectResetPos", &KartongMakeSound::objectResetPos)
      .looksUpObject(std::string(kResetPointName))
      .looksUpTag(std::string(kPlayerTag));
  placesMarkers(type);
}

void KartongMakeSound::start() {
  FallingNoiseSource::start();
  if (engine::Transform* point = findAtStart(kResetPointName)) objectResetPos = point;
}

void PlanksMakesSound::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<PlanksMakesSound>(registry);
  // Planks register no reset point, so unlike the box they need no start of their own and use the
  // base lookup.
  type.field<bool>("haveMakedSound", &PlanksMakesSound::haveMakedSound).looksUpTag(std::string(kPlayerTag));
  placesMarkers(type);
}

void arrowFalls::registerType(engine::ComponentRegistry& registry) {
  auto type = addOneClipSource<arrowFalls>(registry);
  type.field("audioPlayed", &arrowFalls::audioPlayed)
      .field("objectResetPos", &arrowFalls::objectResetPos)
      .looksUpObject(std::string(kResetPointName))
      .looksUpTag(std::string(kResetFloorTag));
  placesMarkers(type);
}

void arrowFalls::start() {
  FallingNoiseSource::start();
  if (engine::Transform* point = findAtStart(kResetPointName)) objectResetPos = point;
}

void arrowFalls::onTriggerEnter(engine::SceneObject& other) {
  // Tested apart from audioPlayed, so the arrow goes back to its reset point however often it
  // falls, even after its one noise.
  if (other.compareTag(kResetFloorTag)) {
    moveParentTo(objectResetPos);
  } else if (other.compareTag(kFloorTag) && !audioPlayed) {
    // Only the first floor contact calls her; later ones pass without flags, sound or marker.
    audioPlayed = true;
    raiseNoise(kKeepsSafeTimer, ObjectLjud, "ObjectLjud");
  }
}

void FallSoundOnly::onTriggerEnter(engine::SceneObject& other) {
  // Goes straight to the sound and bypasses raiseNoise, so Brekka is not called and no marker
  // appears.
  if (other.compareTag(kFloorTag)) playOnOwnSource(*this, ObjectLjud, "ObjectLjud");
}

// Registered with the shared falling fields but without placesMarkers, so an unset spawnObject is
// accepted at load.
void onlySound::registerType(engine::ComponentRegistry& registry) { addOneClipSource<onlySound>(registry); }

void ragdollFallSound::registerType(engine::ComponentRegistry& registry) {
  addOneClipSource<ragdollFallSound>(registry);
}

}  // namespace brekka
