/*
 * Checks both dimensions before storing either, so a refused size such as 0x600 leaves the
 * previous width and height in place together.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Screen::setSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    logLine("ui", "screen size " + std::to_string(width) + "x" + std::to_string(height) +
                      " is not positive; keeping " + std::to_string(width_) + "x" +
                      std::to_string(height_));
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace engine
