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
  engine::Ref<engine::UiImage> blackScreenTexture;
  engine::Ref<engine::SceneObject> bloodOnBed;
  engine::Ref<engine::SceneObject> bloodscreenDay4;
  engine::Ref<engine::UiImage> day2;
  engine::Ref<engine::UiImage> day3;
  engine::Ref<engine::UiImage> day4;
  engine::Ref<engine::UiImage> day5;
  engine::Ref<engine::UiImage> day5LastDay;
  engine::Ref<engine::UiImage> day6;
  engine::Ref<engine::UiImage> day1;
  engine::Ref<engine::SceneObject> day1Text;
  engine::Ref<engine::SceneObject> day2Text;
  engine::Ref<engine::SceneObject> day3Text;
  engine::Ref<engine::SceneObject> day4Text;
  engine::Ref<engine::SceneObject> day5Text;
  engine::Ref<engine::SceneObject> day5LastDayText;
  engine::Ref<engine::SceneObject> day6Text;
  engine::Ref<engine::SceneObject> animationHolder;  ///< the in-bed rig's clip player
  engine::Ref<engine::SceneObject> playerInBed;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::Transform> playerCam;
  engine::Ref<engine::SceneObject> clipPlaneHolder;  ///< its camera's far clip follows the fog setting
  engine::Ref<engine::SceneObject> joystick;
  engine::Ref<engine::UiImage> joystickTexture;
  engine::Ref<engine::UiImage> joystickRingTexture;
  engine::Ref<engine::SceneObject> crouchButton;
  engine::Ref<engine::SceneObject> optionButton;
  engine::Ref<engine::SceneObject> allBedButtons;
  engine::Ref<engine::SceneObject> mittPrick;
  engine::Ref<engine::SceneObject> Brekka;
  engine::Ref<engine::SceneObject> BrekkaEye;
  engine::Ref<engine::SceneObject> BrekkaEyeColor;
  float daysCounter = 1.0f;  ///< the current day; the scene must give 1
  engine::Ref<engine::SceneObject> doorRoom2;
  engine::Ref<engine::SceneObject> gameController;  ///< carries playerDead
  engine::Ref<engine::SceneObject> soundHolder;     ///< carries SoundEffectsPlayerInBed
  engine::Ref<engine::SceneObject> soundHolder2;    ///< carries backgroundSound
  engine::Ref<engine::SceneObject> musicHolder;
  engine::Ref<engine::SceneObject> musicHolderNightmare;
  engine::Ref<engine::SceneObject> kliverUrBedLjud;
  engine::Ref<engine::SceneObject> haveToLeaveText;
  engine::Ref<engine::SceneObject> KnarrandeGolv;
  engine::Ref<engine::SceneObject> KnarrandeGolvExtreme;
  float RandomNRTavelbitar = 0.0f;  ///< which placement of the painting pieces: 1, 2 or 3
  engine::Ref<engine::SceneObject> tavla;
  bool tavelbit1 = false;
  bool tavelbit2 = false;
  bool tavelbit3 = false;
  bool tavelbit4 = false;
  bool allaTavelbitarOnPlace = false;
  engine::Ref<engine::SceneObject> playerGetExtraDay;  ///< carries BrekkaGoneText
  engine::Ref<engine::SceneObject> tavelBitPlace1;
  engine::Ref<engine::SceneObject> tavelBitPlace2;
  engine::Ref<engine::SceneObject> tavelBitPlace3;
  const engine::Template* Teddy = nullptr;
  engine::Ref<engine::Transform> TeddyPos;
  bool nivellaAppeard = false;  ///< the teddy lies in the cradle: it is no longer put back
  engine::Ref<engine::SceneObject> BrekkaMessage;
  engine::Ref<engine::SceneObject> bloodHanging;
  engine::Ref<engine::SceneObject> rats;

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
    engine::Ref<engine::UiImage> title;
    engine::Ref<engine::SceneObject> titleText;
    std::string_view bedClip;
    bool afterInterstitial;
  };

  engine::Sequence dayOne();
  void setUpLevel(int level);
  void setUpPainting();
  engine::Sequence wakeUp(const WakeUp& day);
  engine::Sequence teddyReturn();
  engine::Sequence showHaveToLeaveText();
  void returnToPlay(const WakeUp& day);
  void gameOver();
  bool paintingComplete() const;
  bool requestInterstitial();
  engine::Sequence fadeImage(const engine::Ref<engine::UiImage>& image, float startLevel, float endLevel);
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
