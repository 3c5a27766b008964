#pragma once
// The spine of a game: counts the days and stages the start of every day.
//
// Day one applies the difficulty to the house, fades the title in and out, plays the wake-up
// and hands the controls to the player. newDay (run by the under-bed end of day) advances the
// counter and plays the next day's title and wake-up, or starts a game-over scene once the
// days have run out. It journals each title as it begins to fade in ("day N title shown") and
// the game over ("game over").

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// The day-cycle controller on the game-controller object. Every reference is set in the scene.
class startNewDay : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "startNewDay";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  float fadeTextSpeed = 1.0f;  ///< a title fade lasts 1/fadeTextSpeed seconds
  engine::UiImage* blackScreenTexture = nullptr;
  engine::SceneObject* bloodOnBed = nullptr;
  engine::SceneObject* bloodscreenDay4 = nullptr;
  engine::UiImage* day2 = nullptr;
  engine::UiImage* day3 = nullptr;
  engine::UiImage* day4 = nullptr;
  engine::UiImage* day5 = nullptr;
  engine::UiImage* day5LastDay = nullptr;
  engine::UiImage* day6 = nullptr;
  engine::UiImage* day1 = nullptr;
  engine::SceneObject* day1Text = nullptr;
  engine::SceneObject* day2Text = nullptr;
  engine::SceneObject* day3Text = nullptr;
  engine::SceneObject* day4Text = nullptr;
  engine::SceneObject* day5Text = nullptr;
  engine::SceneObject* day5LastDayText = nullptr;
  engine::SceneObject* day6Text = nullptr;
  engine::SceneObject* animationHolder = nullptr;  ///< the in-bed rig's clip player
  engine::SceneObject* playerInBed = nullptr;
  engine::SceneObject* Player = nullptr;
  engine::Transform* playerCam = nullptr;
  engine::SceneObject* clipPlaneHolder = nullptr;  ///< its camera's far clip follows the fog setting
  engine::SceneObject* joystick = nullptr;
  engine::UiImage* joystickTexture = nullptr;
  engine::UiImage* joystickRingTexture = nullptr;
  engine::SceneObject* crouchButton = nullptr;
  engine::SceneObject* optionButton = nullptr;
  engine::SceneObject* allBedButtons = nullptr;
  engine::SceneObject* mittPrick = nullptr;
  engine::SceneObject* Brekka = nullptr;
  engine::SceneObject* BrekkaEye = nullptr;
  engine::SceneObject* BrekkaEyeColor = nullptr;
  float daysCounter = 1.0f;  ///< the current day; the scene must give 1
  engine::SceneObject* doorRoom2 = nullptr;
  engine::SceneObject* gameController = nullptr;  ///< carries playerDead
  engine::SceneObject* soundHolder = nullptr;     ///< carries SoundEffectsPlayerInBed
  engine::SceneObject* soundHolder2 = nullptr;    ///< carries backgroundSound
  engine::SceneObject* musicHolder = nullptr;
  engine::SceneObject* musicHolderNightmare = nullptr;
  engine::SceneObject* kliverUrBedLjud = nullptr;
  engine::SceneObject* haveToLeaveText = nullptr;
  engine::SceneObject* KnarrandeGolv = nullptr;
  engine::SceneObject* KnarrandeGolvExtreme = nullptr;
  float RandomNRTavelbitar = 0.0f;  ///< which placement of the painting pieces: 1, 2 or 3
  engine::SceneObject* tavla = nullptr;
  bool tavelbit1 = false;
  bool tavelbit2 = false;
  bool tavelbit3 = false;
  bool tavelbit4 = false;
  bool allaTavelbitarOnPlace = false;
  engine::SceneObject* playerGetExtraDay = nullptr;  ///< carries BrekkaGoneText
  engine::SceneObject* tavelBitPlace1 = nullptr;
  engine::SceneObject* tavelBitPlace2 = nullptr;
  engine::SceneObject* tavelBitPlace3 = nullptr;
  const engine::Template* Teddy = nullptr;
  engine::Transform* TeddyPos = nullptr;
  bool nivellaAppeard = false;  ///< the teddy lies in the cradle: it is no longer put back
  engine::SceneObject* BrekkaMessage = nullptr;
  engine::SceneObject* bloodHanging = nullptr;
  engine::SceneObject* rats = nullptr;

  /// The next day: returns the sequence; the under-bed end of day runs it on its own runner.
  engine::Sequence newDay();
  /// Title fades: drive the alpha of their image from startLevel to endLevel over
  /// 1/fadeTextSpeed seconds. `duration` is not used.
  engine::Sequence FadeText1(float startLevel, float endLevel, float duration);
  engine::Sequence FadeText2(float startLevel, float endLevel, float duration);
  engine::Sequence FadeText3(float startLevel, float endLevel, float duration);
  engine::Sequence FadeText4(float startLevel, float endLevel, float duration);
  engine::Sequence FadeText5(float startLevel, float endLevel, float duration);
  engine::Sequence FadeText5LD(float startLevel, float endLevel, float duration);
  engine::Sequence FadeText6(float startLevel, float endLevel, float duration);
  engine::Sequence FadeJoy(float startLevel, float endLevel, float duration);

  void start() override;
  void update() override;

 private:
  /// What differs between the wake-ups of days 2 to 6.
  struct WakeUp {
    int day;
    engine::UiImage* title;
    engine::SceneObject* titleText;
    std::string_view bedClip;
    bool afterInterstitial;
  };

  engine::Sequence dayOne();
  void setUpLevel(int level);
  void setUpPainting();
  engine::Sequence wakeUp(WakeUp day);
  engine::Sequence teddyReturn();
  void returnToPlay(const WakeUp& day);
  void gameOver();
  bool paintingComplete() const;
  bool requestInterstitial();
  engine::Sequence fadeImage(engine::UiImage* image, float startLevel, float endLevel);
  void titleShown(int day, const engine::UiImage* title);
  void playTitleSound();
  void crossFadeBedClip(std::string_view clip);
  void setFarClipFromFog();
  void enableBrekka();
  int level() const;
};

/// The journal's entry for the end of the day `days` counts ("day N ends"), or "day ends"
/// without a day controller; the two end-of-day sequences post it.
std::string dayEnds(const startNewDay* days);

}  // namespace brekka
