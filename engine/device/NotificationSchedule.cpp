#include "engine/device/NotificationSchedule.h"

#include <algorithm>

namespace engine {
namespace {
// Summed frame times drift by a few ulps; a notification due "now" must not wait a frame.
constexpr double kDueEpsilon = 1e-9;
}  // namespace

void NotificationSchedule::add(const Notification& notification, double delaySeconds) {
  const double due = now_ + delaySeconds;
  auto after = std::upper_bound(pending_.begin(), pending_.end(), due,
                                [](double d, const Entry& e) { return d < e.due; });
  pending_.insert(after, Entry{due, notification});
}

std::vector<Notification> NotificationSchedule::takeDue(double now) {
  now_ = now;
  auto end = std::find_if(pending_.begin(), pending_.end(),
                          [&](const Entry& e) { return e.due > now + kDueEpsilon; });
  std::vector<Notification> due;
  for (auto it = pending_.begin(); it != end; ++it) due.push_back(std::move(it->notification));
  pending_.erase(pending_.begin(), end);
  return due;
}

}  // namespace engine
