/*
 * Checks which web addresses the device module hands to the system's opener and which it refuses,
 * and that real child processes are started and cleaned up. The fixture puts a recording spawner
 * under the module, so an accepted address shows up as an argument vector and nothing is launched,
 * while a refused one shows up as a captured log line. The last test uses the spawner that starts
 * real programs and runs frames until its child has been reaped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/PosixSpawner.h"
#include "engine/device/RecordingSpawner.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Device;
using engine::PosixSpawner;
using engine::RecordingSpawner;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::FrameDriver;
using testing_support::LogCapture;
using Argv = std::vector<std::string>;

/// An engine with the device module on a recording spawner, log lines captured.
class DeviceAddressTest : public ::testing::Test {
 protected:
  DeviceAddressTest() {
    auto spawner = std::make_unique<RecordingSpawner>();
    // The pointer is taken before the move, because afterwards the module owns the spawner and the
    // local is null.
    spawner_ = spawner.get();
    device_ = &driver_.engine().addSystem<Device>(std::move(spawner));
  }

  FrameDriver driver_;
  Device* device_ = nullptr;
  RecordingSpawner* spawner_ = nullptr;
  LogCapture log_;
};

TEST_F(DeviceAddressTest, HttpAndHttpsAddressesReachTheOpenerAsOneArgument) {
  const std::vector<std::string> accepted = {
      "https://example.com/store?id=brekka",
      "http://example.com",
      "HTTPS://Example.COM:8443/path#part",
      // Characters a shell would act on but an address may hold: harmless without a shell.
      "https://example.com/q?a=1&b=2;c=$(id)'x'*",
      "https://user@example.com/~me/",
      "http://[::1]:8080/",
      "https://example.com/%20encoded%0Anewline",
  };
  for (const std::string& address : accepted) {
    SCOPED_TRACE(address);
    EXPECT_TRUE(device_->openAddress(address));
    // back() on an empty vector is undefined, so a missing start has to end the test here.
    ASSERT_FALSE(spawner_->started().empty());
    // The whole vector is compared: the address must arrive as a single argument, with its
    // capitals and its %0A left as they were.
    EXPECT_EQ(spawner_->started().back(), (Argv{"xdg-open", address}));
  }
  EXPECT_EQ(spawner_->started().size(), accepted.size());
  EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(DeviceAddressTest, OtherAddressesAreRefusedWithALogLineThatSaysWhy) {
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"file:///etc/passwd", "scheme \"file\" is not allowed (only http, https)"},
      {"javascript:alert(1)", "scheme \"javascript\" is not allowed"},
      {"ftp://example.com/game", "scheme \"ftp\" is not allowed"},
      {"brekka", "has no scheme"},
      {"https://example.com/a b", "holds a space at position 21"},
      {"https://example.com/\nrm -rf ~", "holds a control character (0x0a) at position 20"},
      {"https://example.com/\x7f", "holds a control character (0x7f)"},
      {"https://example.com/`id`", "holds '`' at position 20"},
      {"https://example.com/a|b", "holds '|'"},
      {"https://example.com/\"q\"", "holds '\"'"},
      {"https://example.com/\xc3\xa9", "holds a non-ASCII byte (0xc3)"},
      {"-https://example.com", "starts with '-'"},
      {"--help", "starts with '-'"},
      {"https:/example.com", "expected \"://\" after the scheme"},
      {"https://", "does not parse"},
      {"", "the address is empty"},
  };
  for (const auto& [address, reason] : refused) {
    SCOPED_TRACE(address);
    // Each address starts from an empty log, so the count of one below belongs to it alone.
    log_.clear();
    EXPECT_FALSE(device_->openAddress(address));
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_THAT(log_.lines().front(), HasSubstr("brekka: device: refused to open address"));
    EXPECT_THAT(log_.lines().front(), HasSubstr(reason));
    // Control characters are escaped, so the log line stays one line.
    EXPECT_EQ(log_.lines().front().find('\n'), std::string::npos);
  }
  EXPECT_THAT(spawner_->started(), IsEmpty());
}

TEST_F(DeviceAddressTest, MissingOpenerIsLoggedAndReported) {
  spawner_->markMissing("xdg-open");

  EXPECT_FALSE(device_->openAddress("https://example.com/"));

  EXPECT_THAT(log_.lines(),
              ElementsAre(HasSubstr("could not open address \"https://example.com/\": xdg-open")));
}

TEST(DevicePosixSpawnerTest, StartsProgramsFromThePathAndReapsThemOnLaterFrames) {
  FrameDriver driver;
  auto owned = std::make_unique<PosixSpawner>();
  PosixSpawner& spawner = *owned;
  driver.engine().addSystem<Device>(std::move(owned));

  EXPECT_TRUE(spawner.available("true"));
  EXPECT_FALSE(spawner.available("brekka-no-such-program"));
  // An empty string means the program started; a failure gives the system's error text, as the
  // next line expects.
  EXPECT_EQ(spawner.spawn({"true", "an argument with spaces; $(and more)"}), "");
  EXPECT_THAT(spawner.spawn({"brekka-no-such-program"}), HasSubstr("No such file or directory"));
  // Only the successful start left a child, and it still counts even if it has already exited,
  // since no frame has run to reap it.
  EXPECT_EQ(spawner.runningChildren(), 1u);

  // The child exits on its own; the device module reaps it at the end of a frame.
  EXPECT_TRUE(driver.until(
      [&] {
        std::this_thread::yield();
        return spawner.runningChildren() == 0;
      },
      20'000'000));
}

}  // namespace
