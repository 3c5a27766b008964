#pragma once
// The day-cycle fixture: the spine scene of tests/day_cycle/content loaded into a real engine,
// with the game-over scenes and the ad front end replaced by recorders.

#include <set>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "day_cycle/playerDead.h"
#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "front_end/Ads.h"
#include "tests/support/FrameDriver.h"

namespace spine_fixture {

/// Notes which game-over scene was started.
struct RecordingDead : brekka::playerDead {
  explicit RecordingDead(std::vector<std::string>* calls) : calls(calls) {}
  engine::Sequence startEndScene() override { return note("startEndScene"); }
  engine::Sequence startEndScene2() override { return note("startEndScene2"); }
  engine::Sequence startEndScene3() override { return note("startEndScene3"); }
  engine::Sequence gameOverNoBrekka() override { return note("gameOverNoBrekka"); }
  void startEndScene4() override { calls->push_back("startEndScene4"); }
  engine::Sequence note(std::string what) {
    calls->push_back(std::move(what));
    co_return;
  }
  std::vector<std::string>* calls;
};

/// Counts interstitial requests.
struct RecordingAds : brekka::Ads {
  explicit RecordingAds(int* requests) : requests(requests) {}
  void ShowInterstitial() override { ++*requests; }
  int* requests;
};

/// Runs sequences for the test the way the end of day runs newDay: on its own runner.
struct EndOfDay : engine::Component {
  std::string_view typeName() const override { return "EndOfDay"; }
};

struct SpineGame {
  explicit SpineGame(std::initializer_list<std::pair<const char*, int>> preferences = {}) {
    app::registerAllComponentTypes(registry);
    app::prepareEngine(driver.engine(), "tests/day_cycle/content");
    for (const auto& [key, value] : preferences) driver.engine().preferences().setInt(key, value);
    auto& scenes = app::addSceneManager(driver.engine(), registry, "tests/day_cycle/content");
    std::vector<engine::SceneError> errors;
    if (!scenes.readBuildList(errors) || !(errors = scenes.loadNow("Spine")).empty()) {
      throw std::runtime_error(errors.front().text());
    }
    engine::SceneObject& controller = *find("GameController");
    spine = controller.getComponent<brekka::startNewDay>();
    driver.scene().destroy(*controller.getComponent<brekka::playerDead>());
    controller.addComponent<RecordingDead>(&gameOvers);
    engine::SceneObject& ads = *find("Ads");
    driver.scene().destroy(*ads.getComponent<brekka::Ads>());
    ads.addComponent<RecordingAds>(&interstitials);
    endOfDay = &driver.scene().create("EndOfDay").addComponent<EndOfDay>();
  }

  engine::SceneObject* find(const std::string& name) { return driver.scene().find(name); }
  brekka::EnemyAIBrekka* brain() { return find("Brekka")->getComponent<brekka::EnemyAIBrekka>(); }

  /// Runs frames until `done`, noting every title image that shows (alpha near 1).
  template <typename Done>
  bool runUntil(Done done, double limitSeconds = 60.0) {
    int limit = static_cast<int>(limitSeconds * driver.framesPerSecond());
    return driver.until([&] {
      noteTitles();
      return done();
    }, limit);
  }
  /// Day one runs until Brekka is switched on.
  bool runDayOne() { return runUntil([&] { return brain()->enabled(); }); }
  /// One newDay, run on the end-of-day runner to its end.
  bool runNewDay() {
    endOfDay->startSequence(spine->newDay());
    return runUntil([&] { return endOfDay->sequences().running() == 0; }, 120.0);
  }
  void noteTitles() {
    for (const char* title : {"Day1Text", "Day2Text", "Day3Text", "Day4Text", "Day5Text",
                              "Day5LastDayText", "Day6Text"}) {
      engine::SceneObject* o = driver.scene().find(title);
      if (o && o->getComponent<engine::UiImage>()->alpha() > 0.9f) titles.insert(title);
    }
  }
  void placeAllPaintingPieces() {
    spine->tavelbit1 = spine->tavelbit2 = spine->tavelbit3 = spine->tavelbit4 = true;
  }

  engine::ComponentRegistry registry;
  testing_support::FrameDriver driver{60.0};
  brekka::startNewDay* spine = nullptr;
  EndOfDay* endOfDay = nullptr;
  std::vector<std::string> gameOvers;
  int interstitials = 0;
  std::set<std::string> titles;
};

}  // namespace spine_fixture
