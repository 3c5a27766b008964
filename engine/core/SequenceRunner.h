#pragma once
// Runners own running sequences; the scheduler resumes the runners that hold any.
//
// Stopping is safe from inside a running sequence: a chain that is executing when it is
// stopped is only marked cancelled and destroyed once it next suspends.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace engine {

class SequenceRunner;

/// Resumes every runner that holds sequences, once per frame. Owned by the scene.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Time& time) : time_(&time) {}
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  /// The clock that waits are measured against.
  const Time& time() const { return *time_; }
  /// Resumes every sequence whose wait is over (step 4 of the frame).
  void resumeAll();
  /// Number of runners currently holding sequences.
  std::size_t activeRunners() const { return runners_.size(); }

 private:
  friend class SequenceRunner;
  void add(SequenceRunner* runner);
  void remove(SequenceRunner* runner);

  const Time* time_;
  std::vector<SequenceRunner*> runners_;
};

/// The sequences of one component. Destroying the runner destroys its sequences.
class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  /// Connects the runner to the scheduler that will resume it. Called when a component attaches.
  void bind(SequenceScheduler& scheduler) { scheduler_ = &scheduler; }
  /// Takes the sequence and runs it at once up to its first wait.
  void start(Sequence sequence);
  /// Stops every sequence of this runner; ones that are executing stop at their next wait.
  void stopAll();
  /// Number of sequences still running.
  std::size_t running() const;

  const Time& time() const { return scheduler_->time(); }

 private:
  friend class SequenceScheduler;
  struct Entry {
    Sequence root;
    std::unique_ptr<SequenceSlot> slot;
  };

  void resumeReady();
  bool ready(const SequenceSlot& slot) const;
  void resume(Entry& entry);
  void compact();

  SequenceScheduler* scheduler_ = nullptr;
  std::vector<Entry> entries_;
  bool registered_ = false;
  std::size_t schedulerIndex_ = 0;
  int resumingDepth_ = 0;
};

}  // namespace engine
