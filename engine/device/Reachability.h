#pragma once
// Network reachability as a phone platform reports it, and a probe that fills it on desktop.

#include <string>
#include <vector>

namespace engine {

/// How the device can reach the internet; the app sets it on Device, the game reads it.
enum class Reachability {
  NotReachable,     ///< no network
  ViaCarrier,       ///< a mobile data link only
  ViaLocalNetwork,  ///< wifi or a wired network
};

/// One network interface as the probe sees it.
struct NetworkInterface {
  std::string name;      ///< e.g. "wlan0", "eth0", "wwan0", "lo"
  bool up = false;       ///< administratively up
  bool running = false;  ///< has a carrier (cable in, associated)
  bool loopback = false;
  bool routableAddress = false;  ///< holds an IPv4 or IPv6 address that is not link-local
};

/// The reachability a set of interfaces gives: a running, non-loopback interface with a routable
/// address counts; a mobile data link (name "wwan*", "wwp*", "ppp*" or "rmnet*") gives
/// ViaCarrier unless another interface gives ViaLocalNetwork.
Reachability classifyReachability(const std::vector<NetworkInterface>& interfaces);

/// The machine's interfaces, read with getifaddrs (empty when that fails).
std::vector<NetworkInterface> listNetworkInterfaces();

/// Probes the machine's interfaces now; the app calls it to fill Device::setReachability.
Reachability probeReachability();

}  // namespace engine
