/*
 * Turns each call into a line of text and holds emitted events until they are taken. Calls and
 * events are independent: a load or show produces no event.
 */
#include "engine/device/RecordingAdProvider.h"

#include <utility>

namespace engine {

void RecordingAdProvider::create(AdId id, AdFormat format, const std::string& adUnitId, AdPosition position) {
  calls_.push_back("create " + std::to_string(id) +
                   (format == AdFormat::Banner ? " banner " : " interstitial ") +
                   (position == AdPosition::Top ? "top " : "bottom ") + adUnitId);
}

void RecordingAdProvider::load(AdId id) { record("load", id); }
void RecordingAdProvider::show(AdId id) { record("show", id); }
void RecordingAdProvider::hide(AdId id) { record("hide", id); }
void RecordingAdProvider::destroy(AdId id) { record("destroy", id); }

void RecordingAdProvider::takeEvents(std::vector<AdProviderEvent>& out) {
  // Events are appended, so what the caller already has in the list stays; clearing afterwards
  // keeps any event from being delivered twice.
  for (AdProviderEvent& e : events_) out.push_back(std::move(e));
  events_.clear();
}

void RecordingAdProvider::record(const char* call, AdId id) {
  calls_.push_back(std::string(call) + " " + std::to_string(id));
}

}  // namespace engine
