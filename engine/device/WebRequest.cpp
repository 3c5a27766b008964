/*
 * Stores a request's outcome, with cancelling treated as a failed finish.
 */
#include "engine/device/WebRequest.h"

namespace engine {

void WebRequest::cancel() {
  // A finished request keeps its result.
  if (done_) return;
  cancelled_ = true;
  finish(0, {}, "cancelled (" + url_ + ")");
}

void WebRequest::finish(long status, std::string text, std::string error) {
  done_ = true;
  status_ = status;
  text_ = std::move(text);
  error_ = std::move(error);
}

}  // namespace engine
