/*
 * Runs the jump through the window as one timed sequence, with a single code path for both
 * directions. Each direction is a constant row of data, which jumpOut or jumpIn hands to begin.
 * That switches the player off, shows the rig and the collider, starts the clips and swaps the
 * loops; climb then waits, and arrive moves the player and reverses the switches.
 */
#include "player/PlayerWindowController.h"

#include <string>

#include "audio/backgroundSound.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {

using engine::componentOf;
using engine::show;
using Self = PlayerWindowController;

// The scene references are pointers to members, so a row belongs to no controller and is resolved
// against the running one with this->*.
struct PlayerWindowController::Way {
  engine::Ref<engine::SceneObject> Self::*camera;  // the rig that plays the climb
  std::string_view cameraClip;
  engine::Ref<engine::SceneObject> Self::*fadesDown;  // the loop of the side left behind
  engine::Ref<engine::SceneObject> Self::*fadesUp;    // the loop of the side arrived at
  float seconds;
  engine::Ref<engine::Transform> Self::*arrival;
  float yaw;  // degrees, the player's local yaw on arrival
  std::string_view journalText;
};

namespace {

// The rows need static lifetime, because climb holds a reference to its row across the wait.
const Self::Way kOut{&Self::camIndoor, Self::kCamOutClip,  &Self::SoundOut,     &Self::SoundIn,
                     Self::kJumpOutTime, &Self::PlayerOutPos, -180.0f, "player jumps out of the window"};
const Self::Way kIn{&Self::camOutdoor, Self::kCamInClip,  &Self::SoundIn,     &Self::SoundOut,
                    Self::kJumpInTime, &Self::PlayerInPos, 0.0f,   "player jumps in at the window"};

// From the clip's first key, even if content made it outlast the rig's last jump.
void playFromStart(engine::ClipPlayer* clips, std::string_view clip) {
  if (!clips) return;
  clips->stop(clip);
  clips->play(clip);
}

// Raises one of the loop's two flags and leaves the other as it was; a holder without
// backgroundSound is passed over.
void fade(engine::SceneObject* holder, bool up) {
  auto* loop = componentOf<backgroundSound>(holder);
  if (!loop) return;
  (up ? loop->fadeUp : loop->fadeDown) = true;
}

}  // namespace

void PlayerWindowController::registerType(engine::ComponentRegistry& registry) {
  registry.add<PlayerWindowController>()
      .field("player", &Self::player)
      .field("brekka", &Self::brekka)
      .field("window", &Self::window)
      .field("camIndoor", &Self::camIndoor)
      .field("camOutdoor", &Self::camOutdoor)
      .field("PlayerOutPos", &Self::PlayerOutPos)
      .field("PlayerInPos", &Self::PlayerInPos)
      .field("crouchButton", &Self::crouchButton)
      .field("holeCollider", &Self::holeCollider)
      .field("SoundOut", &Self::SoundOut)
      .field("SoundIn", &Self::SoundIn)
      .playsClip(std::string(kWindowClip))
      .playsClip(std::string(kCamOutClip))
      .playsClip(std::string(kCamInClip));
}

void PlayerWindowController::jumpOut() { begin(kOut); }

void PlayerWindowController::jumpIn() { begin(kIn); }

void PlayerWindowController::begin(const Way& way) {
  engine().journal().post(std::string(way.journalText));
  if (auto* enemy = componentOf<EnemyAIBrekka>(brekka)) enemy->seePlayer = false;
  show(player, false);
  engine::SceneObject* rig = this->*way.camera;
  show(rig, true);
  show(holeCollider, true);
  playFromStart(window, kWindowClip);
  playFromStart(componentOf<engine::ClipPlayer>(rig), way.cameraClip);
  fade(this->*way.fadesDown, false);
  fade(this->*way.fadesUp, true);
  startSequence(climb(way));
}

engine::Sequence PlayerWindowController::climb(const Way& way) {
  // A timer, not the end of a clip, ends the jump: 2.1 s going out, 1.75 s coming in. A changed
  // climb clip needs its constant changed too.
  co_await engine::waitSeconds(way.seconds);
  arrive(way);
}

void PlayerWindowController::arrive(const Way& way) {
  engine::Transform* spot = this->*way.arrival;
  // Without a spot the move is skipped, but the switches below still run, so the jump ends where
  // it began.
  if (player && spot) {
    // Moved while still switched off, so the player first appears at the far side. The spot gives
    // only the position; the yaw comes from the row.
    player->transform().setPosition(spot->position());
    player->transform().setLocalEulerAngles({0.0f, way.yaw, 0.0f});
  }
  show(player, true);
  show(this->*way.camera, false);
  show(crouchButton, true);
  show(holeCollider, false);
}

}  // namespace brekka
