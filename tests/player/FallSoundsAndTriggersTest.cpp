// The falling wind's fades, and the fall-start and landing-sound triggers, which answer only to
// an object tagged "Player".
#include <gtest/gtest.h>

#include "audio/backgroundSound.h"
#include "player/playerLandBR.h"
#include "player/stratFallTimer.h"
#include "tests/player/PlayerFixture.h"

using player_fixture::PlayerHouse;

// The controller stays disabled, so the wind changes only through the direct calls below. The
// fade-in gains 2.2 a second: ten steps of 0.02 s give 0.44, and 23 steps would give 1.012, which
// is held at 1. The fade-out loses 2.0 a second.
TEST(PlayerFallingWind, FadesInWhileFallingAndOutHalfASecondAfterLanding) {
  PlayerHouse house;
  house.controller->setEnabled(false);  // the fades alone
  auto& source = *house.fallSoundHolder->getComponent<engine::AudioSource>();
  brekka::playerFallingSound& wind = *house.fallingSound;
  wind.playerFalling();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(wind.soundPlaying);
  EXPECT_TRUE(wind.fadingSound);
  house.steps(10);
  EXPECT_NEAR(source.volume(), 10 * 2.2f * 0.02f, 1e-4f);
  // Calling it again in mid-fade must neither restart the clip nor reset the volume. The climb
  // goes on from 0.44, and the start count below is still one after two calls.
  wind.playerFalling();
  house.steps(13);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_FALSE(wind.fadingSound) << "full: the fade-in ends";
  EXPECT_EQ(house.started("wind"), 1) << "a wind that plays is not started again";

  // The flag drops at once while the volume takes 25 steps to go: 1 - 12 * 0.04 is 0.52 on the
  // way, and 25 * 0.04 takes off the whole 1.0.
  wind.playerFallingNot();
  EXPECT_FALSE(wind.soundPlaying);
  house.steps(12);
  EXPECT_NEAR(source.volume(), 1.0f - 12 * 2.0f * 0.02f, 1e-4f);
  house.steps(13);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f) << "silent half a second after full";
}

namespace {

// A second character, not the player, standing at `feet`.
engine::SceneObject& stranger(PlayerHouse& house, glm::vec3 feet) {
  return house.build("Stranger", feet, [](engine::SceneObject& o) {
    auto& m = o.addComponent<engine::CharacterMover>();
    // The centre sits at half the height, so the capsule's lower end is at the feet position.
    m.height = 1.8f;
    m.radius = 0.4f;
    m.center = {0, 0.9f, 0};
  });
}

engine::SceneObject& ambience(PlayerHouse& house, const std::string& name, float volume) {
  return house.build(name, {0, 0, 0}, [&](engine::SceneObject& o) {
    o.addComponent<engine::AudioSource>().setVolume(volume);
    o.addComponent<brekka::backgroundSound>();
  });
}

}  // namespace

// Each case gets a fresh house, because an armed timer or a moved volume would carry over. In the
// second case the trigger stands around the stranger at (5, 0, 5), out of reach of the player at
// the origin.
TEST(PlayerTriggers, AFallStartTriggerArmsTheTimerAndSwapsTheAmbienceForThePlayerOnly) {
  struct Case {
    const char* what;
    bool player;
  };
  for (const Case& c : {Case{"the player enters", true}, Case{"someone else enters", false}}) {
    SCOPED_TRACE(c.what);
    PlayerHouse house;
    glm::vec3 at = c.player ? glm::vec3(0, 0, 0) : glm::vec3(5, 0, 5);
    if (!c.player) stranger(house, at);
    engine::SceneObject& fading = ambience(house, "Ambience1", 0.1f);
    engine::SceneObject& rising = ambience(house, "Ambience2", 0.0f);
    engine::SceneObject& trigger = house.box("FallStart", "Untagged", at + glm::vec3(0, 1, 0), {2, 2, 2}, true);
    auto& timer = trigger.addComponent<brekka::stratFallTimer>();
    // The reference names the player in both cases, so the second one shows that holding it is not
    // enough to arm the timer: the player has to enter.
    timer.player = house.player;
    timer.Sound1 = &fading;
    timer.Sound2 = &rising;
    // One second is enough for the swap to finish: the first loop falls from 0.1 to 0 and the
    // second rises from 0 to 0.1.
    house.steps(50);
    EXPECT_EQ(house.controller->fallTimerStarted, c.player);
    EXPECT_FLOAT_EQ(fading.getComponent<engine::AudioSource>()->volume(), c.player ? 0.0f : 0.1f);
    EXPECT_FLOAT_EQ(rising.getComponent<engine::AudioSource>()->volume(), c.player ? 0.1f : 0.0f);
  }
}

// Both triggers are occupied in the same house, one by the player and one by the stranger, so a
// single start of the sound after 20 steps proves both halves: the stranger sets off nothing, and
// the player does not repeat it. The used trigger switches its own object off.
TEST(PlayerTriggers, TheLandingSoundTriggerSoundsOnceForThePlayerOnly) {
  PlayerHouse house;
  stranger(house, {5, 0, 5});
  auto landing = [&](const std::string& name, glm::vec3 at) -> engine::SceneObject& {
    engine::SceneObject& trigger = house.box(name, "Untagged", at + glm::vec3(0, 1, 0), {2, 2, 2}, true);
    trigger.addComponent<brekka::playerLandBR>().soundHolder = house.soundHolder;
    return trigger;
  };
  engine::SceneObject& forThePlayer = landing("LandingHere", {0, 0, 0});
  engine::SceneObject& forTheStranger = landing("LandingThere", {5, 0, 5});
  house.steps(20);
  EXPECT_EQ(house.started("landBRSound"), 1);
  EXPECT_FALSE(forThePlayer.activeSelf()) << "it sounds once";
  EXPECT_TRUE(forTheStranger.activeSelf());
}
