/*
 * Lists the machine's network interfaces and reduces them to one reachability value.
 * listNetworkInterfaces() folds the per-address entries of getifaddrs into one record per name,
 * and classifyReachability() judges those records without touching the system. No packet is sent,
 * so the answer tells of a usable link, not of a server that replies.
 */
#include "engine/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

bool isMobileDataLink(const std::string& name) {
  static constexpr std::array<std::string_view, 4> kPrefixes = {"wwan", "wwp", "ppp", "rmnet"};
  // rfind from position 0 can match only at the start, so this is a prefix test.
  return std::any_of(kPrefixes.begin(), kPrefixes.end(),
                     [&](std::string_view prefix) { return name.rfind(prefix, 0) == 0; });
}

// Link-local addresses (169.254/16, fe80::/10) exist without any route out, so they don't count.
bool isRoutable(const sockaddr* address) {
  // getifaddrs may list an interface without an address.
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    // The address is in network byte order, so bytes[0] is the first number of the dotted form on
    // any machine.
    const auto bytes = reinterpret_cast<const unsigned char*>(&v4->sin_addr);
    return !(bytes[0] == 169 && bytes[1] == 254);
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
  }
  return false;
}

// Finds the record for the item's name or appends one. The reference holds only until the next
// append, which may move the records.
NetworkInterface& entryFor(std::vector<NetworkInterface>& list, const ifaddrs& item) {
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const NetworkInterface& i) { return i.name == item.ifa_name; });
  if (found != list.end()) return *found;
  NetworkInterface entry;
  entry.name = item.ifa_name;
  entry.up = (item.ifa_flags & IFF_UP) != 0;
  entry.running = (item.ifa_flags & IFF_RUNNING) != 0;
  entry.loopback = (item.ifa_flags & IFF_LOOPBACK) != 0;
  return list.emplace_back(std::move(entry));
}

}  // namespace

Reachability classifyReachability(const std::vector<NetworkInterface>& interfaces) {
  Reachability best = Reachability::NotReachable;
  for (const NetworkInterface& i : interfaces) {
    if (!i.up || !i.running || i.loopback || !i.routableAddress) continue;
    // Any other usable link settles the answer at once, whatever the order: wwan0 followed by eth0
    // first sets ViaCarrier, then returns ViaLocalNetwork.
    if (!isMobileDataLink(i.name)) return Reachability::ViaLocalNetwork;
    best = Reachability::ViaCarrier;
  }
  return best;
}

std::vector<NetworkInterface> listNetworkInterfaces() {
  ifaddrs* head = nullptr;
  if (::getifaddrs(&head) != 0) return {};
  // getifaddrs lists an interface once per address; merge them by name.
  std::vector<NetworkInterface> list;
  for (const ifaddrs* item = head; item != nullptr; item = item->ifa_next) {
    NetworkInterface& entry = entryFor(list, *item);
    // One routable address is enough, so a later link-local one must not reset the flag.
    entry.routableAddress = entry.routableAddress || isRoutable(item->ifa_addr);
  }
  ::freeifaddrs(head);
  return list;
}

Reachability probeReachability() { return classifyReachability(listNetworkInterfaces()); }

}  // namespace engine
