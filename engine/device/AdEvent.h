#pragma once
// What an ad reports back: the events of a banner or an interstitial, as plain data.

#include <string>
#include <string_view>

namespace engine {

/// The kinds of event an ad reports.
enum class AdEventType {
  Loaded,        ///< a creative is ready to show
  FailedToLoad,  ///< no creative; the message says why
  Opening,       ///< the ad now covers the screen (an interstitial was shown)
  Closed,        ///< the covering ad was closed; the game gets the screen back
};

/// One event of one ad, read by the game from Ad::takeEvents.
struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  std::string message;  ///< why a load failed; empty for the other events

  bool operator==(const AdEvent&) const = default;
};

/// "loaded", "failedToLoad", "opening" or "closed", for log lines and test output.
std::string_view adEventName(AdEventType type);

}  // namespace engine
