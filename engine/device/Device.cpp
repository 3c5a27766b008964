/*
 * Opens addresses by checking them first and then starting a helper process, which endFrame later
 * reaps. A refusal or failed start is logged and leaves the stored state unchanged.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/device/AddressRules.h"

namespace engine {
namespace {
constexpr std::string_view kLogModule = "device";
}

Device::Device(std::unique_ptr<ProcessSpawner> spawner) : spawner_(std::move(spawner)) {}

bool Device::openAddress(std::string_view address) {
  if (std::string error = openableAddressError(address); !error.empty()) {
    logLine(kLogModule, "refused to open address " + quotedForLog(address) + ": " + error);
    return false;
  }
  // One argv element per argument and no shell: the address reaches the opener verbatim.
  if (std::string error = spawner_->spawn({std::string(kOpener), std::string(address)}); !error.empty()) {
    logLine(kLogModule, "could not open address " + quotedForLog(address) + ": " + error);
    return false;
  }
  // Means only that the opener was started; whether a browser showed the page isn't known here.
  return true;
}

void Device::setApplicationIdentifier(std::string identifier) {
  if (identifier.empty()) {
    logLine(kLogModule,
            "refused an empty application identifier; keeping " + quotedForLog(applicationIdentifier_));
    return;
  }
  applicationIdentifier_ = std::move(identifier);
}

void Device::endFrame(Engine& engine) {
  (void)engine;
  // Left to the frame's end, since a helper may exit long after openAddress returned.
  spawner_->reapExited();
}

}  // namespace engine
