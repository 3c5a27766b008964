/*
 * Serves ads from pictures in a local folder, read once at construction. create makes a slot, load
 * gives it the next picture, and show and hide switch its visibility. Outcomes are queued as
 * events until takeEvents collects them, so no caller is called back from inside these methods.
 */
#include "engine/device/LocalAdProvider.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Ignores case, so "A.PNG" counts.
bool isPicture(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::vector<fs::path> picturesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  // The error-code overloads turn a missing or unreadable folder into an empty list instead of an
  // exception; load then reports the failure.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && isPicture(it->path())) found.push_back(it->path());
  }
  // Name order, so the rotation is the same on every machine.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

// creatives_ is built from folder_, so folder_ must be declared first in the class.
LocalAdProvider::LocalAdProvider(fs::path folder)
    : folder_(std::move(folder)), creatives_(picturesIn(folder_)) {}

std::vector<ShownAd> LocalAdProvider::shown() const {
  std::vector<ShownAd> out;
  for (const auto& [id, slot] : slots_) {
    if (slot.visible) out.push_back({id, slot.format, slot.position, slot.picture});
  }
  return out;
}

void LocalAdProvider::dismissInterstitial() {
  for (auto& [id, slot] : slots_) {
    // hide neither adds nor erases slots, so the loop's iterators stay valid.
    if (slot.format == AdFormat::Interstitial && slot.visible) hide(id);
  }
}

void LocalAdProvider::create(AdId id, AdFormat format, const std::string& adUnitId, AdPosition position) {
  (void)adUnitId;  // every unit is served from the same folder
  slots_[id] = Slot{format, position, {}, false};
}

void LocalAdProvider::load(AdId id) {
  auto found = slots_.find(id);
  if (found == slots_.end()) return;
  if (failLoads_) return report(id, AdEventType::FailedToLoad, "loads are switched to fail");
  if (creatives_.empty()) {
    return report(id, AdEventType::FailedToLoad,
                  "no creatives in " + folder_.string() + " (expected .png, .jpg or .jpeg pictures)");
  }
  // The counter is shared by the slots: with three pictures, a count of 4 picks index 1. The empty
  // check above also keeps the modulo from dividing by zero.
  found->second.picture = creatives_[nextCreative_++ % creatives_.size()];
  report(id, AdEventType::Loaded);
}

void LocalAdProvider::show(AdId id) {
  auto found = slots_.find(id);
  // Needs a loaded picture, and a second show while visible reports no second Opening.
  if (found == slots_.end() || found->second.picture.empty() || found->second.visible) return;
  found->second.visible = true;
  if (found->second.format == AdFormat::Interstitial) report(id, AdEventType::Opening);
}

void LocalAdProvider::hide(AdId id) {
  auto found = slots_.find(id);
  if (found == slots_.end() || !found->second.visible) return;
  found->second.visible = false;
  if (found->second.format == AdFormat::Interstitial) {
    // A closed interstitial is used up; the next show needs a new load.
    found->second.picture.clear();
    report(id, AdEventType::Closed);
  }
}

void LocalAdProvider::destroy(AdId id) {
  slots_.erase(id);
  // Events not yet taken go too, so none of them arrives later for a destroyed id.
  std::erase_if(events_, [id](const AdProviderEvent& e) { return e.id == id; });
}

void LocalAdProvider::takeEvents(std::vector<AdProviderEvent>& out) {
  for (AdProviderEvent& e : events_) out.push_back(std::move(e));
  events_.clear();
}

void LocalAdProvider::report(AdId id, AdEventType type, std::string message) {
  events_.push_back({id, AdEvent{type, std::move(message)}});
}

}  // namespace engine
