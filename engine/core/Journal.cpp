/*
 * Keeps a bounded queue of time-stamped texts that a reader empties in one go.
 */
#include "engine/core/Journal.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

Journal::Journal(const Time& clock, std::size_t capacity)
    : clock_(&clock), capacity_(std::max<std::size_t>(capacity, 1)) {}

void Journal::post(std::string text) {
  if (entries_.size() == capacity_) {
    entries_.pop_front();
    ++dropped_;
  }
  entries_.push_back({clock_->time, std::move(text)});
}

std::vector<JournalEntry> Journal::take() {
  std::vector<JournalEntry> taken(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
  entries_.clear();
  return taken;
}

}  // namespace engine
