#pragma once
// Sequences: C++20 coroutines that run across frames on a component's runner.
//
// A routine returns a Sequence and waits with `co_await waitSeconds(s)`, `waitUnscaled(s)`,
// `nextFrame()` or `co_await otherRoutine()`. Every wait suspends the innermost coroutine of a
// chain and records, in the chain's slot of its SequenceRunner, what it waits for; the runner
// resumes that coroutine when the wait is over. A finished child resumes its parent directly.

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class SequenceRunner;

/// What the innermost coroutine of a running chain waits for.
struct SequenceWait {
  enum class Kind { None, Frame, Scaled, Unscaled };
  Kind kind = Kind::None;
  double until = 0.0;            ///< target time for Scaled and Unscaled waits
  std::uint64_t afterFrame = 0;  ///< resumes only in a later frame than this
};

/// One running chain of coroutines on a runner: the root sequence and its innermost wait.
struct SequenceSlot {
  std::coroutine_handle<> leaf;
  SequenceWait wait;
  bool done = false;
  bool cancelled = false;
  bool resuming = false;
};

/// A routine that runs across frames. Move-only; owns its coroutine until a runner takes it.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;  ///< parent waiting on this sequence, if any
    SequenceSlot* slot = nullptr;          ///< the chain this coroutine runs in
    SequenceRunner* runner = nullptr;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    [[noreturn]] void unhandled_exception() noexcept;
  };

  /// Waits until the awaited sequence ends; the child starts at once in the same chain.
  struct Awaiter {
    Handle child;
    bool await_ready() noexcept { return !child || child.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().continuation = parent;
      child.promise().slot = parent.promise().slot;
      child.promise().runner = parent.promise().runner;
      return child;
    }
    void await_resume() noexcept {}
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  /// True when the sequence has run to its end (or was never a coroutine).
  bool done() const { return !handle_ || handle_.done(); }
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }

  Handle handle() const { return handle_; }
  void reset();

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

/// Awaitable that suspends the current coroutine with a wait recorded in its slot.
struct WaitAwaiter {
  SequenceWait::Kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time; resumes in the first later frame at or after the target.
WaitAwaiter waitSeconds(double seconds);
/// Waits `seconds` of real time, unaffected by the time scale.
WaitAwaiter waitUnscaled(double seconds);
/// Waits until the next frame's sequence pass.
WaitAwaiter nextFrame();

}  // namespace engine
