/*
 * Checks how network interfaces are turned into a reachability value and how the device module
 * keeps the settings that an app hands it. Classification is tested first on interfaces made up by
 * a helper, then on those of the machine running the test. The module's part is a plain store:
 * reachability, application identifier and quit request hold what was last accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/Reachability.h"
#include "engine/device/RecordingSpawner.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Device;
using engine::NetworkInterface;
using engine::Reachability;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::FrameDriver;
using testing_support::LogCapture;

// Builds an interface that is up, with defaults that make it usable; only the name "lo" makes it a
// loopback. Each case then spoils a single property.
NetworkInterface interface(std::string name, bool running = true, bool routable = true) {
  NetworkInterface i;
  i.name = std::move(name);
  i.up = true;
  i.running = running;
  i.loopback = i.name == "lo";
  i.routableAddress = routable;
  return i;
}

TEST(DeviceReachabilityTest, InterfacesGiveTheReachabilityAPlatformWouldReport) {
  struct Case {
    std::string what;
    std::vector<NetworkInterface> interfaces;
    Reachability expected;
  };
  // Still running and with a routable address, so being switched off is the only reason left not
  // to count it.
  NetworkInterface down = interface("eth0");
  down.up = false;
  // An interface counts when it is up, running, routable and not the loopback. In the last case
  // the modem comes first in the list and the local network still wins, so order does not decide.
  const std::vector<Case> cases = {
      {"nothing", {}, Reachability::NotReachable},
      {"loopback only", {interface("lo")}, Reachability::NotReachable},
      {"cable out", {interface("lo"), interface("eth0", false)}, Reachability::NotReachable},
      {"switched off", {interface("lo"), down}, Reachability::NotReachable},
      {"link-local address only", {interface("wlan0", true, false)}, Reachability::NotReachable},
      {"wifi", {interface("lo"), interface("wlan0")}, Reachability::ViaLocalNetwork},
      {"wired", {interface("enp3s0")}, Reachability::ViaLocalNetwork},
      {"mobile modem", {interface("lo"), interface("wwan0")}, Reachability::ViaCarrier},
      {"dial-up", {interface("ppp0")}, Reachability::ViaCarrier},
      {"modem and wifi", {interface("wwp0s20f0u6"), interface("wlan0")}, Reachability::ViaLocalNetwork},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::classifyReachability(c.interfaces), c.expected) << c.what;
  }
}

TEST(DeviceReachabilityTest, ProbeSeesTheLoopbackInterfaceAndNeverCountsIt) {
  const auto interfaces = engine::listNetworkInterfaces();
  auto loopback = std::find_if(interfaces.begin(), interfaces.end(),
                               [](const NetworkInterface& i) { return i.loopback; });
  // The iterator is dereferenced below, so a machine without a loopback interface has to end the
  // test here.
  ASSERT_NE(loopback, interfaces.end());
  EXPECT_EQ(engine::classifyReachability({*loopback}), Reachability::NotReachable);
  EXPECT_EQ(engine::probeReachability(), engine::classifyReachability(interfaces));
}

TEST(DeviceServicesTest, SettingsTheAppFillsAndTheGameReads) {
  FrameDriver driver;
  auto& device = driver.engine().addSystem<Device>(std::make_unique<engine::RecordingSpawner>());
  LogCapture log;

  // Until the app reports something, the module counts as offline.
  EXPECT_EQ(device.reachability(), Reachability::NotReachable);
  EXPECT_FALSE(device.online());
  device.setReachability(Reachability::ViaCarrier);
  EXPECT_TRUE(device.online());
  device.setReachability(Reachability::ViaLocalNetwork);
  EXPECT_EQ(device.reachability(), Reachability::ViaLocalNetwork);

  EXPECT_EQ(device.applicationIdentifier(), "brekka");
  device.setApplicationIdentifier("org.example.game");
  // The empty identifier is refused with a log line, and the one set before it stays.
  device.setApplicationIdentifier("");
  EXPECT_EQ(device.applicationIdentifier(), "org.example.game");
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("refused an empty application identifier")));

  EXPECT_FALSE(device.quitRequested());
  driver.step();
  device.requestQuit();
  // The request must survive the following frame, so that code running later can still see it.
  driver.step();
  EXPECT_TRUE(device.quitRequested());
}

}  // namespace
