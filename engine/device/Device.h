#pragma once
// Device services the game asks of the platform: reachability, opening an address, the
// application's identifier and quitting.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/System.h"
#include "engine/device/ProcessSpawner.h"
#include "engine/device/Reachability.h"

namespace engine {

/// The device module; the app adds it with its spawner (PosixSpawner, or RecordingSpawner
/// headless) and keeps the reachability current, the game reads and calls it.
class Device final : public System {
 public:
  /// The identifier until the app sets another.
  static constexpr std::string_view kDefaultApplicationIdentifier = "brekka";
  /// The program that opens an address in the user's browser.
  static constexpr std::string_view kOpener = "xdg-open";

  /// Opens addresses through `spawner`.
  explicit Device(std::unique_ptr<ProcessSpawner> spawner);

  /// How the device reaches the internet; NotReachable until the app sets it.
  Reachability reachability() const { return reachability_; }
  /// Set by the app (from probeReachability) and by tests.
  void setReachability(Reachability reachability) { reachability_ = reachability; }
  /// Whether reachability is anything but NotReachable.
  bool online() const { return reachability_ != Reachability::NotReachable; }

  /// Opens an http or https address with xdg-open (no shell); a refused address or a failed
  /// start logs one line and returns false. Called by the game's store and more-games buttons.
  bool openAddress(std::string_view address);

  /// The application's identifier, e.g. for store addresses; "brekka" by default.
  const std::string& applicationIdentifier() const { return applicationIdentifier_; }
  /// Set by the app; an empty identifier is refused with a log line.
  void setApplicationIdentifier(std::string identifier);

  /// Asks the app's loop to end after this frame; called by the game's quit buttons.
  void requestQuit() { quitRequested_ = true; }
  /// Read by the app's loop once per frame.
  bool quitRequested() const { return quitRequested_; }

  /// The spawner, for tests that read what was started.
  ProcessSpawner& spawner() { return *spawner_; }

  /// Reaps exited helper programs.
  void endFrame(Engine& engine) override;

 private:
  std::unique_ptr<ProcessSpawner> spawner_;
  Reachability reachability_ = Reachability::NotReachable;
  std::string applicationIdentifier_{kDefaultApplicationIdentifier};
  bool quitRequested_ = false;
};

}  // namespace engine
