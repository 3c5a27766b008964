/*
 * Connects sequences to the slot through which they are scheduled. A wait stores in the slot which
 * coroutine to resume and when, while a finished sequence hands control to the one awaiting it or
 * marks the slot done.
 */
#include "engine/core/Sequence.h"

#include <cstdio>
#include <exception>

#include "engine/core/SequenceRunner.h"

namespace engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // Returning the handle resumes the awaiting sequence directly, without nesting a resume call on
  // the stack.
  if (p.continuation) return p.continuation;
  if (p.slot) p.slot->done = true;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() noexcept {
  // Game logic raises no exceptions; one escaping a sequence is a programming error.
  std::fputs("brekka: sequence: unhandled exception in a sequence\n", stderr);
  std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    reset();
    // The source is left empty, so the frame has one owner and is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

void Sequence::reset() {
  if (handle_) handle_.destroy();
  handle_ = {};
}

void WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
  Sequence::promise_type& p = h.promise();
  SequenceSlot* slot = p.slot;
  const Time& time = p.runner->time();
  slot->leaf = h;
  slot->wait.kind = kind;
  slot->wait.afterFrame = time.frameCount;
  // The deadline is absolute: 2.5 seconds asked for at time 10 gives 12.5.
  if (kind == SequenceWait::Kind::Scaled) slot->wait.until = time.time + seconds;
  if (kind == SequenceWait::Kind::Unscaled) slot->wait.until = time.unscaledTime + seconds;
}

WaitAwaiter waitSeconds(double seconds) { return {SequenceWait::Kind::Scaled, seconds}; }
WaitAwaiter waitUnscaled(double seconds) { return {SequenceWait::Kind::Unscaled, seconds}; }
WaitAwaiter nextFrame() { return {SequenceWait::Kind::Frame, 0.0}; }

}  // namespace engine
