#pragma once
// The house of the brain fixture with her real catch and knock-down sequences: the recording
// brain is swapped for a real one with the same fields, and the objects the reactions talk to
// are added in code. The player's crouch, the bear-trap overlay and the return countdown belong
// to later work, so recorders note their operations; the player's side of the catch is kept
// still so only the flags this side sets are seen.

#include <memory>
#include <string>

#include "audio/soundEffects.h"
#include "day_cycle/BrekkaGoneText.h"
#include "day_cycle/brekkaRestart.h"
#include "day_cycle/playerCaught.h"
#include "day_cycle/playerDead.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/assets/Asset.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"
#include "tests/enemy/BrainFixture.h"

namespace reaction_fixture {

using brain_fixture::Calls;

struct RecordingCrawl : brekka::playerCrawl {
  explicit RecordingCrawl(Calls* calls) : calls(calls) {}
  void standUp() override { calls->push_back("standUp"); }
  Calls* calls;
};

struct RecordingBeartrap : brekka::playerInBeartrap {
  explicit RecordingBeartrap(Calls* calls) : calls(calls) {}
  void playerHit() override { calls->push_back("playerHit"); }
  Calls* calls;
};

struct RecordingRestart : brekka::brekkaRestart {
  explicit RecordingRestart(Calls* calls) : calls(calls) {}
  void setTime() override { calls->push_back("setTime"); }
  Calls* calls;
};

/// The player's side of the catch, held still: its flags are what the catch sets.
struct StillPlayerSide : brekka::playerCaught {
  void start() override {}
  void update() override {}
};

/// The house with the real reactions; the preferences are set before the scene loads.
struct Reactions : brain_fixture::House {
  explicit Reactions(std::initializer_list<std::pair<const char*, int>> preferences = {})
      : House(preferences) {
    engine::SceneObject& brekkaObject = *find("BrekkaParent");
    brain_ = &brekkaObject.addComponent<brekka::EnemyAIBrekka>();
    brain_fixture::copyFields(*registry.find(brekka::EnemyAIBrekka::kTypeName), *brain, *brain_);
    driver.scene().destroy(*brain);
    brain = nullptr;
    addReactionObjects();
    driver.step();  // the real brain's start runs
  }

  brekka::EnemyAIBrekka& real() { return *brain_; }
  engine::NavAgent& herAgent() { return *brain_->navComponent; }
  engine::ClipPlayer& herClips() { return *brain_->animationHolder->getComponent<engine::ClipPlayer>(); }
  brekka::playerCaught& playerSide() { return *find("Player")->getComponent<brekka::playerCaught>(); }
  const engine::Template* templ(const std::string& name) {
    std::string error;
    const engine::Template* found = driver.engine().system<engine::SceneManager>()->templates().find(name, error);
    if (!found) throw std::runtime_error(error);
    return found;
  }
  engine::SceneObject& object(const std::string& name, glm::vec3 position = {}) {
    engine::SceneObject& made = driver.scene().create(name);
    made.transform().setPosition(position);
    return made;
  }
  /// Starts the catch as the brain does, between frames.
  void startCatch() { brain_->startSequence(brain_->Playercaught()); }

  brekka::EnemyAIBrekka* brain_ = nullptr;
  RecordingRestart* restart = nullptr;
  brekka::playerDead* ending = nullptr;

 private:
  void addReactionObjects() {
    brekka::EnemyAIBrekka& b = *brain_;
    b.playerHukaKnapp = &object("PlayerHukaKnapp");
    b.playerHukaKnapp->addComponent<RecordingCrawl>(&calls);
    b.playerHukaKnappParent = &object("PlayerHukaKnappParent");
    b.PlayerCoffinPos = &object("PlayerCoffinPos", {9, 1, 11}).transform();
    b.PlayerCoffinBYPos = &object("PlayerCoffinBYPos", {13, 1, 11}).transform();
    b.coffinHead1 = &object("CoffinHead1");
    b.coffinHead2 = &object("CoffinHead2");
    b.coffinLock = &object("CoffinLock");
    b.coffinLockBY = &object("CoffinLockBY");
    b.playerSounds = &object("PlayerSounds");
    std::string error;
    b.playerSounds->addComponent<brekka::soundEffects>().playerHit =
        dynamic_cast<const engine::SoundClip*>(driver.engine().assets().load("sound", "laugh", error));
    messages();
    find("Player")->addComponent<StillPlayerSide>();
    engine::SceneObject& controller = *find("GameController");
    controller.addComponent<RecordingBeartrap>(&calls);
    ending = &controller.addComponent<brekka::playerDead>();
    restart = &controller.addComponent<RecordingRestart>(&calls);
    b.brekkaRagdoll = templ("BrekkaRagdoll");
    b.brekkaForceRagdoll = templ("BrekkaForceRagdoll");
    b.brekkaDisaper = &object("BrekkaDisaper");
  }
  void messages() {
    brekka::EnemyAIBrekka& b = *brain_;
    for (auto [field, name] : {std::pair{&brekka::EnemyAIBrekka::brekkaGoneNormalText1, "Normal"},
                               {&brekka::EnemyAIBrekka::brekkaGoneEasyText1, "Easy"},
                               {&brekka::EnemyAIBrekka::brekkaGoneHardText1, "Hard"},
                               {&brekka::EnemyAIBrekka::brekkaGoneExtremeText1, "Extreme"},
                               {&brekka::EnemyAIBrekka::brekkaGoneNormalShotText, "NormalShot"},
                               {&brekka::EnemyAIBrekka::brekkaGoneEasyShotText, "EasyShot"},
                               {&brekka::EnemyAIBrekka::brekkaGoneHardShotText, "HardShot"},
                               {&brekka::EnemyAIBrekka::brekkaGoneExtremeShotText, "ExtremeShot"}}) {
      b.*field = &object(std::string("BrekkaGone") + name);
      (b.*field)->addComponent<brekka::BrekkaGoneText>();
    }
  }
};

}  // namespace reaction_fixture
