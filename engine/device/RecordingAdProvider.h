#pragma once
// The ad provider for tests: records every call and reports only what the test tells it to.

#include <string>
#include <vector>

#include "engine/device/AdProvider.h"

namespace engine {

/// Records each call as one line ("create 1 banner top unit-a", "load 1", "show 1", "hide 1",
/// "destroy 1") and reports the events a test emits.
class RecordingAdProvider final : public AdProvider {
 public:
  /// Every call so far, oldest first.
  const std::vector<std::string>& calls() const { return calls_; }
  /// Reports `event` for ad `id`, as a network answering would.
  void emit(AdId id, AdEvent event) { events_.push_back({id, std::move(event)}); }

  /// Records "create <id> <banner|interstitial> <top|bottom> <unit>".
  void create(AdId id, AdFormat format, const std::string& adUnitId, AdPosition position) override;
  /// Records "load <id>"; reports nothing by itself.
  void load(AdId id) override;
  /// Records "show <id>".
  void show(AdId id) override;
  /// Records "hide <id>".
  void hide(AdId id) override;
  /// Records "destroy <id>".
  void destroy(AdId id) override;
  /// Moves the emitted events into `out`.
  void takeEvents(std::vector<AdProviderEvent>& out) override;

 private:
  void record(const char* call, AdId id);

  std::vector<std::string> calls_;
  std::vector<AdProviderEvent> events_;
};

}  // namespace engine
