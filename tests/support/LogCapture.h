#pragma once
// Test helper: collects the engine's log lines instead of printing them, for as long as it lives.
//
// The engine's sink is a plain function pointer, so the lines go through one static function to
// the capture that is live now. One capture is live at a time: a capture made while another lives
// takes the lines until it goes, then the outer one takes them again (the outer one does not see
// what the inner one took). Captures must end in the reverse order they began; the last one to go
// sends the lines back to standard error. The engine logs from the main thread only.

#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

/// Captures engine log lines ("brekka: <module>: <message>") from construction to destruction.
class LogCapture {
 public:
  /// Starts capturing; an enclosing capture gets no lines until this one is gone.
  LogCapture() : outer_(live_), previousSink_(engine::logSink()) {
    live_ = this;
    engine::setLogSink(&receive);
  }
  /// Stops capturing and gives the lines back to whoever had them before.
  ~LogCapture() {
    assert(live_ == this && "log captures must end in the reverse order they began");
    live_ = outer_;
    engine::setLogSink(previousSink_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// The lines captured so far, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  /// Forgets the lines captured so far; capturing goes on.
  void clear() { lines_.clear(); }
  /// How many captured lines hold every one of `parts`.
  int count(std::initializer_list<std::string_view> parts) const {
    int n = 0;
    for (const std::string& line : lines_) {
      bool all = true;
      for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
      n += all;
    }
    return n;
  }

 private:
  static void receive(std::string_view line) { live_->lines_.emplace_back(line); }

  static inline LogCapture* live_ = nullptr;
  LogCapture* outer_;
  engine::LogSink previousSink_;
  std::vector<std::string> lines_;
};

}  // namespace testing_support
