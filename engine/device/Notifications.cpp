/*
 * Validates each notification before handing it to the backend, and passes the frame's unscaled
 * time on. The first problem found is logged and stops the request, so the backend sees only
 * notifications that passed the checks. No timer is kept here.
 */
#include "engine/device/Notifications.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AddressRules.h"

namespace engine {
namespace {

constexpr std::string_view kLogModule = "notifications";

// Returns the first problem found, or an empty string when the notification may be scheduled.
std::string problemWith(const Notification& notification, double delaySeconds) {
  if (!std::isfinite(delaySeconds) || delaySeconds < 0.0) {
    return "the delay must be 0 or more seconds, got " + std::to_string(delaySeconds);
  }
  if (notification.title.empty()) return "the title is empty";
  for (int i = 0; i < 4; ++i) {
    const float c = notification.colour[i];
    // The test is negated so that NaN, which fails both comparisons, is refused too.
    if (!(c >= 0.0f && c <= 1.0f)) {
      return "colour component " + std::to_string(i) + " must be in 0..1, got " + std::to_string(c);
    }
  }
  return {};
}

}  // namespace

Notifications::Notifications(std::unique_ptr<NotificationBackend> backend) : backend_(std::move(backend)) {}

bool Notifications::schedule(const Notification& notification, double delaySeconds) {
  if (std::string problem = problemWith(notification, delaySeconds); !problem.empty()) {
    logLine(kLogModule, "refused notification " + quotedForLog(notification.title) + ": " + problem);
    return false;
  }
  backend_->schedule(notification, delaySeconds);
  return true;
}

void Notifications::beginFrame(Engine& engine) { backend_->advance(engine.time().unscaledTime); }

}  // namespace engine
