#include "engine/core/SequenceRunner.h"

#include <algorithm>

namespace engine {
namespace {
// Tolerance for summed frame times: 60 steps of 1/60 s must count as one second.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void SequenceScheduler::add(SequenceRunner* runner) {
  runner->schedulerIndex_ = runners_.size();
  runners_.push_back(runner);
}

void SequenceScheduler::remove(SequenceRunner* runner) {
  std::size_t index = runner->schedulerIndex_;
  runners_[index] = runners_.back();
  runners_[index]->schedulerIndex_ = index;
  runners_.pop_back();
}

void SequenceScheduler::resumeAll() {
  // Runners may register or drop out while sequences run; resume the ones present now.
  std::vector<SequenceRunner*> snapshot = runners_;
  for (SequenceRunner* runner : snapshot) runner->resumeReady();
}

SequenceRunner::~SequenceRunner() {
  entries_.clear();
  if (registered_) scheduler_->remove(this);
}

void SequenceRunner::start(Sequence sequence) {
  if (sequence.done()) return;
  auto slot = std::make_unique<SequenceSlot>();
  Sequence::Handle handle = sequence.handle();
  handle.promise().slot = slot.get();
  handle.promise().runner = this;
  slot->leaf = handle;
  entries_.push_back(Entry{std::move(sequence), std::move(slot)});
  if (!registered_) {
    scheduler_->add(this);
    registered_ = true;
  }
  SequenceSlot* started = entries_.back().slot.get();
  resume(entries_.back());
  // Compacting is a pass over all entries: only pay for it when this one already ended.
  if (started->done || started->cancelled) compact();
}

void SequenceRunner::stopAll() {
  for (Entry& entry : entries_) {
    entry.slot->cancelled = true;
    if (!entry.slot->resuming) entry.root.reset();
  }
  compact();
}

std::size_t SequenceRunner::running() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return !e.slot->done && !e.slot->cancelled;
  });
}

bool SequenceRunner::ready(const SequenceSlot& slot) const {
  const Time& now = time();
  if (slot.done || slot.cancelled || now.frameCount <= slot.wait.afterFrame) return false;
  switch (slot.wait.kind) {
    case SequenceWait::Kind::Scaled:
      return now.time + kTimeEpsilon >= slot.wait.until;
    case SequenceWait::Kind::Unscaled:
      return now.unscaledTime + kTimeEpsilon >= slot.wait.until;
    default:
      return true;
  }
}

void SequenceRunner::resumeReady() {
  ++resumingDepth_;
  // Sequences started during this pass already ran to their first wait; leave them be.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (ready(*entries_[i].slot)) resume(entries_[i]);
  }
  --resumingDepth_;
  compact();
}

void SequenceRunner::resume(Entry& entry) {
  // The entry may move while the coroutine runs (it can start sequences here); the slot cannot.
  SequenceSlot* slot = entry.slot.get();
  slot->wait = {};
  slot->resuming = true;
  ++resumingDepth_;
  slot->leaf.resume();
  --resumingDepth_;
  slot->resuming = false;
}

void SequenceRunner::compact() {
  if (resumingDepth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.slot->done || e.slot->cancelled; });
  if (entries_.empty() && registered_) {
    scheduler_->remove(this);
    registered_ = false;
  }
}

}  // namespace engine
