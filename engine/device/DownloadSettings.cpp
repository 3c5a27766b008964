/*
 * Checks the limits one after another and reports the first unusable one.
 */
#include "engine/device/DownloadSettings.h"

#include <cmath>

namespace engine {

std::string DownloadSettings::problem() const {
  // NaN compares false with 0.0, so isfinite has to catch it.
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.0) {
    return "timeoutSeconds must be a positive number of seconds, got " + std::to_string(timeoutSeconds);
  }
  if (maxBodyBytes == 0) return "maxBodyBytes must be at least 1";
  if (maxRedirects < 0) return "maxRedirects must be 0 or more, got " + std::to_string(maxRedirects);
  return {};
}

}  // namespace engine
