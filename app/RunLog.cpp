#include "app/RunLog.h"

#include <ostream>

#include "app/GameSession.h"
#include "app/InputRecording.h"

namespace app {

RunLog::RunLog(GameSession& game, RunLogSinks sinks, std::uint64_t seed)
    : game_(game), log_(game.engine.addSystem<EventLog>()), sinks_(sinks) {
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
  if (sinks_.out) sinks_.out->flush();
}

void RunLog::write(const std::string& line) {
  if (sinks_.out) *sinks_.out << line << '\n';
  if (sinks_.recording) sinks_.recording->events({line});
  if (sinks_.kept) sinks_.kept->push_back(line);
}

}  // namespace app
