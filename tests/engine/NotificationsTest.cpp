/*
 * Drives the notification module through a real engine, frame by frame, and checks what its
 * backend did. With the recording backend the tests read back what was scheduled, fired and
 * cancelled; with the desktop backend they read the argument lists handed to a recording spawner.
 * schedule() refuses bad input before the backend hears of it, and what it accepts takes effect in
 * the first frame at or after its due time. A typical test therefore schedules, advances the
 * driver, then looks at the records and the captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DesktopNotifications.h"
#include "engine/device/Notifications.h"
#include "engine/device/RecordingNotifications.h"
#include "engine/device/RecordingSpawner.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::DesktopNotifications;
using engine::Notification;
using engine::Notifications;
using engine::RecordingNotifications;
using engine::RecordingSpawner;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::FrameDriver;
using testing_support::LogCapture;
using Argv = std::vector<std::string>;

// How late a notification may fire: one that falls due just after a frame waits almost a whole
// frame for the next.
constexpr double kFrame = 1.0 / 60.0;

Notification red(std::string title, std::string text = "text") {
  return {std::move(title), std::move(text), {1.0f, 0.0f, 0.0f, 1.0f}, "heart"};
}

/// An engine with the notification module on the recording backend, the game paused.
class NotificationRecordingTest : public ::testing::Test {
 protected:
  // recorder_ is taken before std::move empties the unique_ptr, and is good only while driver_
  // lives. log_ already captures here, since members are built before this body runs.
  NotificationRecordingTest() {
    auto backend = std::make_unique<RecordingNotifications>();
    recorder_ = backend.get();
    notifications_ = &driver_.engine().addSystem<Notifications>(std::move(backend));
    // Delays are real time: a paused game still shows its notifications.
    driver_.engine().setTimeScale(0.0f);
  }

  FrameDriver driver_;
  RecordingNotifications* recorder_ = nullptr;
  Notifications* notifications_ = nullptr;
  LogCapture log_;
};

TEST_F(NotificationRecordingTest, EachFiresInTheFirstFrameItsDelayHasPassedInUnscaledTime) {
  driver_.step();
  // The delays are out of order on purpose, so firing in due order can't come from the order of
  // the calls. No frame runs in between, so all three count from the same moment.
  ASSERT_TRUE(notifications_->schedule(red("in a second"), 1.0));
  ASSERT_TRUE(notifications_->schedule({"at once", "", {0.0f, 0.5f, 1.0f, 0.25f}, ""}, 0.0));
  ASSERT_TRUE(notifications_->schedule(red("in half a second"), 0.5));

  ASSERT_EQ(recorder_->scheduled().size(), 3u);
  EXPECT_EQ(recorder_->scheduled()[0].delaySeconds, 1.0);
  EXPECT_EQ(recorder_->scheduled()[1].notification.colour, glm::vec4(0.0f, 0.5f, 1.0f, 0.25f));
  EXPECT_EQ(recorder_->scheduled()[2].notification.icon, "heart");
  EXPECT_THAT(recorder_->fired(), IsEmpty());

  driver_.seconds(1.1);

  ASSERT_EQ(recorder_->fired().size(), 3u);
  // One step has already run, so due times are measured from the recorded moment of scheduling,
  // not from zero.
  const double start = recorder_->scheduled()[0].atSeconds;
  const std::vector<std::pair<std::string, double>> expected = {
      {"at once", 0.0}, {"in half a second", 0.5}, {"in a second", 1.0}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& fired = recorder_->fired()[i];
    EXPECT_EQ(fired.notification.title, expected[i].first);
    const double late = fired.atSeconds - start - expected[i].second;
    // The half-second one is due at start + 0.5: earlier fails, bar 1e-9 for rounding, and so does
    // more than a frame later.
    EXPECT_GE(late, -1e-9) << fired.notification.title;
    EXPECT_LT(late, kFrame + 1e-6) << fired.notification.title;
  }
  EXPECT_EQ(driver_.engine().time().time, 0.0);
}

TEST_F(NotificationRecordingTest, CancelAllWithdrawsWhatIsPendingOnly) {
  notifications_->schedule(red("early"), 0.1);
  notifications_->schedule(red("later"), 60.0);
  driver_.seconds(0.2);

  notifications_->cancelAll();
  notifications_->schedule(red("after the cancel"), 0.5);
  // Runs past the 60 s at which the cancelled one was due; a shorter wait would pass even if it
  // were still pending.
  driver_.seconds(70.0);

  ASSERT_EQ(recorder_->fired().size(), 2u);
  EXPECT_EQ(recorder_->fired()[0].notification.title, "early");
  EXPECT_EQ(recorder_->fired()[1].notification.title, "after the cancel");
  EXPECT_EQ(recorder_->cancelCalls(), 1);
  EXPECT_EQ(recorder_->pending(), 0u);
}

TEST_F(NotificationRecordingTest, BadDelaysTitlesAndColoursAreRefusedWithAReason) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Notification overBright = red("bright");
  overBright.colour.x = 1.5f;
  Notification notANumber = red("nan");
  notANumber.colour.w = std::nanf("");
  // NaN and infinity have their own rows because neither compares as less than 0, so a plain test
  // for negative delays would let them through. Components count from 0: x is 0, w is 3.
  const std::vector<std::tuple<Notification, double, std::string>> cases = {
      {red("negative"), -1.0, "the delay must be 0 or more seconds"},
      {red("nan delay"), nan, "the delay must be 0 or more seconds"},
      {red("forever"), std::numeric_limits<double>::infinity(), "the delay must be 0 or more seconds"},
      {red(""), 1.0, "the title is empty"},
      {overBright, 1.0, "colour component 0 must be in 0..1"},
      {notANumber, 1.0, "colour component 3 must be in 0..1"},
  };
  for (const auto& [notification, delay, reason] : cases) {
    // ElementsAre with one matcher demands exactly one line, so a line left over from the previous
    // case would fail this one.
    log_.clear();
    EXPECT_FALSE(notifications_->schedule(notification, delay)) << notification.title;
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr(reason))) << notification.title;
  }
  EXPECT_THAT(recorder_->scheduled(), IsEmpty());
}

/// An engine with the desktop backend on a recording spawner.
class NotificationDesktopTest : public ::testing::Test {
 protected:
  // Ownership moves twice, spawner into backend and backend into the module, so each plain pointer
  // is taken before its move.
  NotificationDesktopTest() {
    auto spawner = std::make_unique<RecordingSpawner>();
    spawner_ = spawner.get();
    auto backend = std::make_unique<DesktopNotifications>("brekka", std::move(spawner));
    desktop_ = backend.get();
    notifications_ = &driver_.engine().addSystem<Notifications>(std::move(backend));
  }

  FrameDriver driver_;
  RecordingSpawner* spawner_ = nullptr;
  DesktopNotifications* desktop_ = nullptr;
  Notifications* notifications_ = nullptr;
  LogCapture log_;
};

TEST_F(NotificationDesktopTest, NotifierStartsAtTheDueTimeWithOneCleanArgumentEach) {
  notifications_->schedule(red("New Brekka for you!", "Get new Brekka after 5min of playing"), 3.0);
  driver_.seconds(2.9);
  EXPECT_THAT(spawner_->started(), IsEmpty());
  driver_.seconds(0.2);

  EXPECT_THAT(spawner_->started(),
              ElementsAre(Argv{"notify-send", "--app-name=brekka", "--icon=heart", "New Brekka for you!",
                               "Get new Brekka after 5min of playing"}));
  EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(NotificationDesktopTest, ArgumentsLoseControlCharactersAndLeadingDashes) {
  // Control characters vanish without a space in their place, so "one" and "line" join up; of the
  // escape sequence only the escape byte goes, as "[31m" is printable. Dashes are stripped up to
  // the first other character: "-- x -" keeps its space and its last dash. An empty text or icon
  // leaves its argument out.
  const std::vector<std::pair<Notification, Argv>> cases = {
      {{"-rf --all", "line one\nline two\t\x1b[31mred", {}, "--help"},
       {"notify-send", "--app-name=brekka", "--icon=help", "rf --all", "line oneline two[31mred"}},
      {{"plain", "", {}, ""}, {"notify-send", "--app-name=brekka", "plain"}},
      {{"a - b", "-- x -", {}, "/usr/share/icons/heart.png"},
       {"notify-send", "--app-name=brekka", "--icon=/usr/share/icons/heart.png", "a - b", " x -"}},
  };
  for (const auto& [notification, argv] : cases) {
    EXPECT_EQ(desktop_->argumentsFor(notification), argv) << notification.title;
  }

  // The raw title isn't empty, so schedule()'s own title check doesn't stop it; only the cleaning
  // leaves nothing to show.
  notifications_->schedule(red("---\n"), 0.0);
  driver_.frames(2);
  EXPECT_THAT(spawner_->started(), IsEmpty());
  EXPECT_THAT(log_.lines(),
              ElementsAre(HasSubstr("dropped notification \"---\\n\": its title is empty once cleaned")));
}

TEST_F(NotificationDesktopTest, WithoutTheNotifierEachNotificationIsDroppedWithOneLine) {
  spawner_->markMissing("notify-send");
  notifications_->schedule(red("first"), 0.0);
  notifications_->schedule(red("second"), 0.0);
  notifications_->schedule(red("--"), 0.0);
  driver_.frames(2);

  EXPECT_THAT(spawner_->started(), IsEmpty());
  // The lines come in the order of scheduling. Only the first must name the missing program; for
  // the others the match fixes the title, not the reason.
  EXPECT_THAT(
      log_.lines(),
      ElementsAre(HasSubstr("notify-send is not on PATH; dropped notification \"first\""),
                  HasSubstr("dropped notification \"second\""), HasSubstr("dropped notification \"--\"")));
}

// The log sits outside the block to outlive the driver, whose destruction writes the line. The
// fixture wouldn't do: its log_ is declared after driver_ and so is destroyed first.
TEST(NotificationDesktopShutdownTest, PendingNotificationsAreLoggedWhenTheGameCloses) {
  LogCapture log;
  {
    FrameDriver driver;
    auto& notifications = driver.engine().addSystem<Notifications>(
        std::make_unique<DesktopNotifications>("brekka", std::make_unique<RecordingSpawner>()));
    notifications.schedule(red("after the quit"), 3.0);
    driver.step();
  }
  EXPECT_THAT(log.lines(),
              ElementsAre(HasSubstr("dropped 1 notification(s) not yet due when the game closed")));
}

}  // namespace
