/*
 * Runs the day cycle as timed sequences: start launches dayOne, and each later newDay raises
 * daysCounter and either fills a WakeUp record for wakeUp or ends the game through gameOver. Both
 * kinds of morning keep one order: title in and out, bed clip, swap of the in-bed rig for the
 * player, then controls and Brekka's brain. All fades share fadeTextSpeed, so it has to be set
 * before the fade it is meant for. The four tavelbit flags help choose the title of day 5 and
 * decide whether day 6 is played.
 */
#include "day_cycle/startNewDay.h"

#include <algorithm>
#include <optional>
#include <string>

#include "audio/backgroundSound.h"
#include "day_cycle/BrekkaGoneText.h"
#include "day_cycle/playerDead.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "front_end/Ads.h"
#include "game/PreferenceKeys.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/SoundEffectsPlayerInBed.h"

namespace brekka {

using engine::componentOf;
using engine::show;

namespace {

constexpr float kBedClipFade = 0.3f;   // seconds of the cross-fade into a bed clip
constexpr float kJoystickAlpha = 0.5f;
constexpr double kMessageSeconds = 3.0;  // how long a message shows
const glm::vec4 kEyeGrey{0.588f, 0.588f, 0.588f, 1.0f};

// Only the fourth colour component is written, so the image keeps its tint. An unset image is
// skipped.
void setAlpha(engine::UiImage* image, float alpha) {
  if (image) image->color.w = alpha;
}

}  // namespace

// The strings at the end must match the literals used below: the object name in teddyReturn and
// the clip names that dayOne and newDay hand to crossFadeBedClip. Rename one and the other has to
// follow.
void startNewDay::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<startNewDay>();
  type.field("fadeTextSpeed", &startNewDay::fadeTextSpeed)
      .field("blackScreenTexture", &startNewDay::blackScreenTexture)
      .field("bloodOnBed", &startNewDay::bloodOnBed)
      .field("bloodscreenDay4", &startNewDay::bloodscreenDay4)
      .field("day2", &startNewDay::day2).field("day3", &startNewDay::day3)
      .field("day4", &startNewDay::day4).field("day5", &startNewDay::day5)
      .field("day5LastDay", &startNewDay::day5LastDay).field("day6", &startNewDay::day6)
      .field("day1", &startNewDay::day1)
      .field("day1Text", &startNewDay::day1Text).field("day2Text", &startNewDay::day2Text)
      .field("day3Text", &startNewDay::day3Text).field("day4Text", &startNewDay::day4Text)
      .field("day5Text", &startNewDay::day5Text).field("day5LastDayText", &startNewDay::day5LastDayText)
      .field("day6Text", &startNewDay::day6Text)
      .field("animationHolder", &startNewDay::animationHolder)
      .field("playerInBed", &startNewDay::playerInBed)
      .field("Player", &startNewDay::Player)
      .field("playerCam", &startNewDay::playerCam)
      .field("clipPlaneHolder", &startNewDay::clipPlaneHolder)
      .field("joystick", &startNewDay::joystick)
      .field("joystickTexture", &startNewDay::joystickTexture)
      .field("joystickRingTexture", &startNewDay::joystickRingTexture)
      .field("crouchButton", &startNewDay::crouchButton).field("optionButton", &startNewDay::optionButton)
      .field("allBedButtons", &startNewDay::allBedButtons).field("mittPrick", &startNewDay::mittPrick)
      .field("Brekka", &startNewDay::Brekka).field("BrekkaEye", &startNewDay::BrekkaEye)
      .field("BrekkaEyeColor", &startNewDay::BrekkaEyeColor)
      .field("daysCounter", &startNewDay::daysCounter)
      .field("doorRoom2", &startNewDay::doorRoom2)
      .field("gameController", &startNewDay::gameController)
      .field("soundHolder", &startNewDay::soundHolder).field("soundHolder2", &startNewDay::soundHolder2)
      .field("musicHolder", &startNewDay::musicHolder)
      .field("musicHolderNightmare", &startNewDay::musicHolderNightmare)
      .field("kliverUrBedLjud", &startNewDay::kliverUrBedLjud)
      .field("haveToLeaveText", &startNewDay::haveToLeaveText)
      .field("KnarrandeGolv", &startNewDay::KnarrandeGolv)
      .field("KnarrandeGolvExtreme", &startNewDay::KnarrandeGolvExtreme)
      .field("RandomNRTavelbitar", &startNewDay::RandomNRTavelbitar)
      .field("tavla", &startNewDay::tavla)
      .field("tavelbit1", &startNewDay::tavelbit1).field("tavelbit2", &startNewDay::tavelbit2)
      .field("tavelbit3", &startNewDay::tavelbit3).field("tavelbit4", &startNewDay::tavelbit4)
      .field("allaTavelbitarOnPlace", &startNewDay::allaTavelbitarOnPlace)
      .field("playerGetExtraDay", &startNewDay::playerGetExtraDay)
      .field("tavelBitPlace1", &startNewDay::tavelBitPlace1)
      .field("tavelBitPlace2", &startNewDay::tavelBitPlace2)
      .field("tavelBitPlace3", &startNewDay::tavelBitPlace3)
      .field("Teddy", &startNewDay::Teddy).field("TeddyPos", &startNewDay::TeddyPos)
      .field("nivellaAppeard", &startNewDay::nivellaAppeard)
      .field("BrekkaMessage", &startNewDay::BrekkaMessage)
      .field("bloodHanging", &startNewDay::bloodHanging).field("rats", &startNewDay::rats)
      .looksUpObject("Teddy(Clone)")
      .playsClip("PlayerInBed").playsClip("PlayerInBed2").playsClip("PlayerInBed3");
}

// Read afresh from the preferences at each call, with 0 when nothing is stored. setUpLevel knows
// the values 0 to 4.
int startNewDay::level() const { return engine().preferences().getInt(kDifficultyKey, 0); }

bool startNewDay::paintingComplete() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }

void startNewDay::start() { startSequence(dayOne()); }

void startNewDay::update() {
  // The extra day unlocks once, the moment the fourth painting piece is in the frame.
  if (allaTavelbitarOnPlace || !paintingComplete()) return;
  // Set before anything else happens, so the early return above stops later frames from posting
  // the entry again.
  allaTavelbitarOnPlace = true;
  engine().journal().post("extra day earned");
  if (auto* message = componentOf<BrekkaGoneText>(playerGetExtraDay)) message->textOnOff = true;
}

// The waits add up to 18 s (5, 2 and 11), and the three fades come on top. The first fade runs at
// whatever fadeTextSpeed the scene gives; the other two run at 1 and take about a second each.
engine::Sequence startNewDay::dayOne() {
  setUpLevel(level());
  co_await engine::waitSeconds(5.0);
  playTitleSound();
  titleShown(1, day1);
  co_await FadeText1(0.0f, 1.0f, 2.0f);
  co_await engine::waitSeconds(2.0);
  // This gives the fade-out its one second. The 2.0 passed to the fades has no influence on their
  // length.
  fadeTextSpeed = 1.0f;
  if (auto* ambience = componentOf<backgroundSound>(soundHolder2)) ambience->fadeUp = true;
  co_await FadeText1(1.0f, 0.0f, 2.0f);

  show(day1Text, false);
  crossFadeBedClip("PlayerInBed");
  show(kliverUrBedLjud, true);
  engine::Preferences& prefs = engine().preferences();
  bool nightmare = prefs.getInt("NightMareOnOff", 0) == 1;
  if (nightmare) {
    show(bloodHanging, true);
    show(rats, true);
  }
  // 0 means music on, also when the key was never stored. The nightmare setting only picks which
  // of the two holders is shown.
  if (prefs.getInt(kMusicKey, 0) == 0) show(nightmare ? musicHolderNightmare : musicHolder, true);
  co_await engine::waitSeconds(11.0);

  // The rig and the player object trade places only after the 11 s left for the bed clip. The far
  // clip and joystick come after the swap, and the buttons wait until the joystick has faded in.
  show(playerInBed, false);
  show(Player, true);
  setFarClipFromFog();
  show(joystick, true);
  co_await FadeJoy(0.0f, kJoystickAlpha, 2.0f);

  // FadeJoy stops just short of its target and touches only the stick's image. These two lines put
  // the stick at exactly 0.5 and bring the ring to the same value.
  setAlpha(joystickTexture, kJoystickAlpha);
  setAlpha(joystickRingTexture, kJoystickAlpha);
  show(crouchButton, true);
  show(optionButton, true);
  enableBrekka();
  show(mittPrick, true);
  show(kliverUrBedLjud, false);
}

// Levels 0, 1 and 4 get the painting; 2 and 3 do not, and newDay announces day 5 as the last one
// for those two. Level 3 swaps the ordinary KnarrandeGolv for the extreme one. A value outside 0
// to 4 changes nothing.
void startNewDay::setUpLevel(int level) {
  switch (level) {
    case 0: show(KnarrandeGolv, true); setUpPainting(); break;
    case 1: show(KnarrandeGolv, false); setUpPainting(); break;
    case 2: show(KnarrandeGolv, true); break;
    case 3: show(KnarrandeGolvExtreme, true); show(KnarrandeGolv, false); break;
    case 4:
      show(KnarrandeGolv, true);
      show(BrekkaMessage, true);
      setUpPainting();
      break;
    default: break;
  }
}

void startNewDay::setUpPainting() {
  show(tavla, true);
  // The upper bound is exclusive, so the draw is 1, 2 or 3 and fits the three-entry array once 1
  // is subtracted: a draw of 3 shows places[2], which is tavelBitPlace3. Adding a place means
  // changing both the bound and the array.
  int placement = random().range(1, 4);
  RandomNRTavelbitar = static_cast<float>(placement);
  engine::SceneObject* places[] = {tavelBitPlace1, tavelBitPlace2, tavelBitPlace3};
  show(places[placement - 1], true);
}

// The counter goes up first, so the switch sees the day that is beginning: from 1 the first call
// gives 2 and plays day two. Days 2 to 5 always lead to a wake-up, day 6 needs the finished
// painting, and day 7 ends the game.
engine::Sequence startNewDay::newDay() {
  daysCounter += 1.0f;
  int day = static_cast<int>(daysCounter);
  bool hardLevels = level() == 2 || level() == 3;
  // Kept in this frame and passed by reference: the wake-up outlives waits.
  std::optional<WakeUp> next;
  switch (day) {
    case 2: next = WakeUp{2, day2, day2Text, "PlayerInBed2", false}; break;
    case 3: next = WakeUp{3, day3, day3Text, "PlayerInBed3", requestInterstitial()}; break;
    case 4: requestInterstitial(); next = WakeUp{4, day4, day4Text, "PlayerInBed2", false}; break;
    case 5: {
      // Asked for before the wake-up starts; the answer travels in the record to returnToPlay,
      // which restores sound and time at the end.
      bool interstitial = requestInterstitial();
      // Judged at the start of day 5. On level 0 with three pieces placed this is true and the
      // last-day title shows; with all four it is false. On levels 2 and 3 it is true whatever the
      // pieces say.
      bool lastDay = hardLevels || !paintingComplete();
      next = WakeUp{5, lastDay ? day5LastDay : day5, lastDay ? day5LastDayText : day5Text, "PlayerInBed",
                    interstitial};
      break;
    }
    case 6:
      // Checked again here, so a fourth piece placed during day 5 still earns day 6, even though
      // day 5 was titled as the last.
      if (paintingComplete()) next = WakeUp{6, day6, day6Text, "PlayerInBed2", false};
      else gameOver();
      break;
    case 7: gameOver(); break;
    default: break;
  }
  // Stays empty after a game over, and the sequence then ends without a wake-up.
  if (next) co_await wakeUp(*next);
}

// Shared by days 2 to 6; the record carries the title, clip and interstitial flag, while smaller
// differences are chosen by day number. The title fades in at speed 3, about a third of a second,
// and out at speed 1, about one second.
engine::Sequence startNewDay::wakeUp(const WakeUp& day) {
  fadeTextSpeed = 3.0f;
  playTitleSound();
  titleShown(day.day, day.title);
  co_await startNewDay::fadeImage(day.title, 0.0f, 1.0f);
  co_await engine::waitSeconds(2.0);
  // On most days the teddy goes back while the title stands at full strength. Day 5 does it after
  // the title has gone. Either way the sequence grows by half a second only if a dropped teddy is
  // found.
  if (day.day != 5) co_await teddyReturn();
  fadeTextSpeed = 1.0f;
  if (auto* ambience = componentOf<backgroundSound>(soundHolder2)) ambience->fadeUp = true;
  co_await fadeImage(day.title, 1.0f, 0.0f);

  show(day.titleText, false);
  // The tag changes on day 3 alone, and on level 4 the door keeps the tag it has.
  if (day.day == 3 && level() != 4 && doorRoom2) doorRoom2->setTag("innerdoorLocked");
  if (day.day == 5) co_await teddyReturn();
  crossFadeBedClip(day.bedClip);
  if (auto* bed = componentOf<engine::ClipPlayer>(animationHolder)) bed->setSpeed("PlayerInBed", 1.0f);
  show(kliverUrBedLjud, true);
  if (day.day == 4 || day.day == 6) {
    show(bloodscreenDay4, true);
    show(bloodOnBed, true);
  }
  // Not awaited: the 6 s fade runs inside the 11 s wait below, leaving about 5 s of clear view
  // before the player takes over.
  if (blackScreenTexture) blackScreenTexture->crossFadeAlpha(0.0f, 6.0f, false);
  co_await engine::waitSeconds(11.0);

  show(playerInBed, false);
  show(Player, true);
  auto* controller = componentOf<FPSControllerNEW>(Player);
  // Footsteps is looked up on the object that owns the playerCam transform, not on Player, so an
  // unset camera has to be caught first.
  auto* footsteps = playerCam ? playerCam->object().getComponent<Footsteps>() : nullptr;
  if (day.day == 2) {
    // Started on its own instead of awaited, so the 3 s message runs beside the joystick fade and
    // does not hold up the controls.
    startSequence(showHaveToLeaveText());
    if (controller) controller->day2 = true;
    if (footsteps) footsteps->day2 = true;
  } else if (day.day == 3) {
    // Day 3 takes the day 2 flag back so that the two are not set together. Later days leave both
    // flags alone here.
    if (controller) { controller->day2 = false; controller->day3 = true; }
    if (footsteps) { footsteps->day2 = false; footsteps->day3 = true; }
  }
  show(joystick, true);
  co_await FadeJoy(0.0f, kJoystickAlpha, 2.0f);
  returnToPlay(day);
}

// A message shows for 3 s, as every message of the game does; left on, it would cover the
// middle of the screen for the whole of day two.
engine::Sequence startNewDay::showHaveToLeaveText() {
  show(haveToLeaveText, true);
  co_await engine::waitSeconds(kMessageSeconds);
  show(haveToLeaveText, false);
}

// Replaces a dropped teddy with a fresh one at TeddyPos. Nothing happens once nivellaAppeard is
// set, when the template or place is missing, or when no object bears the clone name.
engine::Sequence startNewDay::teddyReturn() {
  if (nivellaAppeard || !Teddy || !TeddyPos) co_return;
  engine::SceneObject* dropped = scene().find("Teddy(Clone)");
  if (!dropped) co_return;
  scene().destroy(*dropped);
  scene().instantiate(*Teddy, TeddyPos->position(), TeddyPos->rotation());
  co_await engine::waitSeconds(0.5);
  // The old and the new teddy share a name, so this lookup counts on the old one being gone after
  // the wait. Renaming the copy keeps the next morning from taking an untouched teddy for a
  // dropped one.
  if (engine::SceneObject* copy = scene().find("Teddy(Clone)")) copy->setName("Teddy");
}

// Runs without waits, so the controls and Brekka's reset state arrive together. Her fields are
// written back to fixed starting values, whatever the previous day left in them.
void startNewDay::returnToPlay(const WakeUp& day) {
  setAlpha(joystickTexture, kJoystickAlpha);
  setAlpha(joystickRingTexture, kJoystickAlpha);
  show(crouchButton, true);
  show(optionButton, true);
  show(allBedButtons, true);
  enableBrekka();
  if (auto* eye = componentOf<EnemyEye>(BrekkaEye)) eye->seeRange = 200.0f;
  auto* brain = componentOf<EnemyAIBrekka>(Brekka);
  if (brain) {
    brain->timerBed = 0.0f;
    brain->playerNearBrekka = false;
    brain->playerHaveTeddy = false;
  }
  if (auto* eyes = componentOf<engine::Renderer>(BrekkaEyeColor)) eyes->material().color = kEyeGrey;
  show(mittPrick, true);
  show(kliverUrBedLjud, false);
  if (brain) {
    brain->playerHiding = false;
    brain->brekkaInBastu = false;
    brain->bastuTimer = 15.0f;
    brain->bastuDoorTimer = 20.0f;
    brain->bastuTimeOff = false;
  }
  // Only a wake-up whose request returned true resumes the audio and sets the time scale to 1;
  // other mornings leave both as they are.
  if (!day.afterInterstitial) return;
  if (auto* audio = engine().system<engine::AudioWorld>()) audio->setPaused(false);
  engine().setTimeScale(1.0f);
}

// The journal entry is posted even when no scene can follow, so it marks the end of the days and
// not the start of a scene.
void startNewDay::gameOver() {
  engine().journal().post("game over");
  auto* scenes = componentOf<playerDead>(gameController);
  if (!scenes) {
    engine::logLine("day", "startNewDay: gameController has no playerDead; no game-over scene plays");
    return;
  }
  // Level 4 has its own ending and leaves the stored rotation below untouched.
  if (level() == 4) {
    startSequence(scenes->gameOverNoBrekka());
    return;
  }
  engine::Preferences& prefs = engine().preferences();
  // The stored number walks 0, 1, 2, 3 and back to 0, so successive game overs show different
  // scenes. With 2 stored, 3 is written and startEndScene2 runs. The next number is saved before
  // the scene starts. startEndScene4 is called directly, while the others return sequences that
  // must be started.
  switch (prefs.getInt("DiffGOsceneData", 0)) {
    case 0: prefs.setInt("DiffGOsceneData", 1); scenes->startEndScene4(); break;
    case 1: prefs.setInt("DiffGOsceneData", 2); startSequence(scenes->startEndScene3()); break;
    case 2: prefs.setInt("DiffGOsceneData", 3); startSequence(scenes->startEndScene2()); break;
    case 3: prefs.setInt("DiffGOsceneData", 0); startSequence(scenes->startEndScene()); break;
    default: break;
  }
}

// The result says that the ADSon setting is 0 or not stored, not that an ad appeared: it is true
// even when the scene has no Ads component.
bool startNewDay::requestInterstitial() {
  if (engine().preferences().getInt("ADSon", 0) != 0) return false;
  Ads* ads = scene().findObjectOfType<Ads>();
  if (ads) ads->ShowInterstitial();
  else engine::logLine("day", "startNewDay: no Ads component in the scene for the interstitial");
  return true;
}

// Alpha is written before each wait, so startLevel applies at once, and the sequence returns when
// t reaches 1 without writing endLevel. At speed 3 with 0.1 s frames, t is 0, 0.3, 0.6 and 0.9,
// then 1.2 ends it; a fade from 0 to 1 stops at 0.9. The speed is read every frame and must be
// above zero for the fade to end. The image comes by reference and has to outlive the sequence.
engine::Sequence startNewDay::fadeImage(const engine::Ref<engine::UiImage>& image, float startLevel,
                                        float endLevel) {
  float t = 0.0f;
  for (;;) {
    float alpha = startLevel + (endLevel - startLevel) * std::clamp(t, 0.0f, 1.0f);
    setAlpha(image, alpha);
    co_await engine::nextFrame();
    t += time().deltaTime() * fadeTextSpeed;
    if (t >= 1.0f) co_return;
  }
}

// These wrappers hand back fadeImage's sequence for one member image, so the reference holds as
// long as this component lives.
engine::Sequence startNewDay::FadeText1(float s, float e, float) { return fadeImage(day1, s, e); }
engine::Sequence startNewDay::FadeText2(float s, float e, float) { return fadeImage(day2, s, e); }
engine::Sequence startNewDay::FadeText3(float s, float e, float) { return fadeImage(day3, s, e); }
engine::Sequence startNewDay::FadeText4(float s, float e, float) { return fadeImage(day4, s, e); }
engine::Sequence startNewDay::FadeText5(float s, float e, float) { return fadeImage(day5, s, e); }
engine::Sequence startNewDay::FadeText5LD(float s, float e, float) { return fadeImage(day5LastDay, s, e); }
engine::Sequence startNewDay::FadeText6(float s, float e, float) { return fadeImage(day6, s, e); }
engine::Sequence startNewDay::FadeJoy(float s, float e, float) { return fadeImage(joystickTexture, s, e); }

// Names the day the counter holds at the time of the call, so it has to run before newDay raises
// it to name the day just finished.
std::string dayEnds(const startNewDay* days) {
  return days ? "day " + std::to_string(static_cast<int>(days->daysCounter)) + " ends" : "day ends";
}

// An unset title leaves no journal entry, since nothing would be seen fading in.
void startNewDay::titleShown(int day, const engine::UiImage* title) {
  if (title) engine().journal().post("day " + std::to_string(day) + " title shown");
}

void startNewDay::playTitleSound() {
  if (auto* sound = componentOf<SoundEffectsPlayerInBed>(soundHolder)) sound->startTextSound();
}

// A missing rig and a refused clip end in the same log line. Neither stops the morning, because
// the callers time it with fixed waits and not by the clip.
void startNewDay::crossFadeBedClip(std::string_view clip) {
  auto* bed = componentOf<engine::ClipPlayer>(animationHolder);
  if (!bed || !bed->crossFade(clip, kBedClipFade)) {
    engine::logLine("day", "startNewDay: the in-bed rig cannot play \"" + std::string(clip) + "\"");
  }
}

void startNewDay::setFarClipFromFog() {
  auto* camera = componentOf<engine::Camera>(clipPlaneHolder);
  // With fog on (1) the view ends at 18 units, otherwise at 35. Only dayOne asks for this, so it
  // is settled once, as the player takes over.
  if (camera) camera->farClip = engine().preferences().getInt("fogOnOff", 0) == 1 ? 18.0f : 35.0f;
}

void startNewDay::enableBrekka() {
  if (auto* brain = componentOf<EnemyAIBrekka>(Brekka)) brain->setEnabled(true);
}

}  // namespace brekka
