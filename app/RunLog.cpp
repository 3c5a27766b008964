#include "app/RunLog.h"

#include <ostream>

#include "app/GameSession.h"

namespace app {

RunLog::RunLog(GameSession& game, std::ostream* out, std::uint64_t seed)
    : game_(game), log_(game.engine.addSystem<EventLog>()), out_(out) {
  // The first scene's load is in the journal already; it comes with the first frame's events.
  write(eventLine(0.0, "start, seed " + std::to_string(seed)));
}

std::vector<EventLog::Event> RunLog::frameDone() {
  std::vector<EventLog::Event> events = log_.take();
  for (const EventLog::Event& e : events) write(eventLine(e.time, e.what));
  return events;
}

void RunLog::end() {
  frameDone();
  write(eventLine(game_.engine.time().time, "end"));
  if (out_) out_->flush();
}

std::vector<std::string> RunLog::takeNewLines() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(handedOut_), lines_.end());
  handedOut_ = lines_.size();
  return fresh;
}

void RunLog::write(const std::string& line) {
  lines_.push_back(line);
  if (out_) *out_ << line << '\n';
}

}  // namespace app
