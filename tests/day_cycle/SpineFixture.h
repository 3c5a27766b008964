#pragma once
// The day-cycle fixture: the game scene "Scene" of tests/day_cycle/content loaded into a real
// engine, with the game-over scenes replaced by a recorder and the ad front end, which in the game
// comes from the loading scene and outlives every load, made here as a recorder kept across loads.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "day_cycle/playerDead.h"
#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "front_end/Ads.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/SourceTree.h"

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

/// Counts interstitial requests; `onRequest`, when set, sees the scene at the moment of each.
struct RecordingAds : brekka::Ads {
  explicit RecordingAds(int* requests) : requests(requests) {}
  void ShowInterstitial() override {
    ++*requests;
    if (onRequest) onRequest();
  }
  int* requests;
  std::function<void()> onRequest;
};

/// Runs sequences for the test the way the end of day runs newDay: on its own runner.
struct EndOfDay : engine::Component {
  std::string_view typeName() const override { return "EndOfDay"; }
};

struct SpineGame {
  explicit SpineGame(std::initializer_list<std::pair<const char*, int>> preferences = {}) {
    app::registerAllComponentTypes(registry);
    app::prepareEngine(driver.engine(), testing_support::sourceTree("tests/day_cycle/content"));
    for (const auto& [key, value] : preferences) driver.engine().preferences().setInt(key, value);
    auto& scenes = app::addSceneManager(driver.engine(), registry, testing_support::sourceTree("tests/day_cycle/content"));
    std::vector<engine::SceneError> errors;
    if (!scenes.readBuildList(errors) || !(errors = scenes.loadNow("Scene")).empty()) {
      throw std::runtime_error(errors.front().text());
    }
    scenes.onSceneLoaded([this](const std::string&) { ++reloads; });
    engine::SceneObject& controller = *find("GameController");
    spine = controller.getComponent<brekka::startNewDay>();
    driver.scene().destroy(*controller.getComponent<brekka::playerDead>());
    controller.addComponent<RecordingDead>(&gameOvers);
    engine::SceneObject& adsObject = driver.scene().create("Ads");
    adsObject.keepAcrossLoads();
    ads = &adsObject.addComponent<RecordingAds>(&interstitials);
    endOfDay = &driver.scene().create("EndOfDay").addComponent<EndOfDay>();
  }

  engine::SceneObject* find(const std::string& name) { return driver.scene().find(name); }
  /// The first live object of that name, active or not (lookups see only active ones).
  engine::SceneObject* anyNamed(const std::string& name) {
    for (const auto& o : driver.scene().objects()) {
      if (!o->destroyed() && o->name() == name) return o.get();
    }
    return nullptr;
  }
  brekka::EnemyAIBrekka* brain() { return find("Brekka")->getComponent<brekka::EnemyAIBrekka>(); }
  /// A component on the game controller of the scene running now (the fixture's pointers do not
  /// survive a reload).
  template <typename T>
  T* controller() {
    engine::SceneObject* object = find("GameController");
    return object ? object->getComponent<T>() : nullptr;
  }
  double now() { return driver.engine().time().time; }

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
  RecordingAds* ads = nullptr;
  std::vector<std::string> gameOvers;
  int interstitials = 0;
  int reloads = 0;  ///< scene loads after the first
  std::set<std::string> titles;
};

}  // namespace spine_fixture
