#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/ref.h"

namespace paws {

/// A coroutine that `Component::StartRoutine` runs. Inside one, `co_await` any of `Seconds`,
/// `RealSeconds`, `NextFrame`, `Until`, or another `Routine`. Take arguments by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What a suspended routine waits for. All of it must hold, and the frame must be a later one.
  struct Wait {
    double time = 0;
    double realTime = 0;
    const std::function<bool()>* condition = nullptr;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait wait;
    Handle awaited;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  static bool await_ready() { return false; }
  void await_suspend(Handle parent) const { parent.promise().awaited = _handle; }
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// Waits for scaled time.
struct Seconds : std::suspend_always {
  explicit Seconds(float seconds) : _seconds(seconds) {}
  void await_suspend(Routine::Handle routine) const;

 private:
  float _seconds;
};

/// Waits for real time, whatever the time scale.
struct RealSeconds : std::suspend_always {
  explicit RealSeconds(float seconds) : _seconds(seconds) {}
  void await_suspend(Routine::Handle routine) const;

 private:
  float _seconds;
};

struct NextFrame : std::suspend_always {};

/// Waits until a condition holds, testing it at once and then once a frame. Let the lambda capture
/// only pointers and references: g++ 12 destroys other captures twice inside a `co_await`.
class Until {
 public:
  template <class Condition>
  explicit Until(Condition condition) : _condition(condition) {
    static_assert(std::is_trivially_destructible_v<Condition>);
  }
  bool await_ready() const { return _condition(); }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().wait.condition = &_condition;
  }
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

class RunningRoutine;

/// Names a started routine. Safe to keep, copy and use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

  bool IsRunning() const;
  /// From inside the routine itself, ends it at its next wait.
  void Stop() const;

 private:
  Ref<RunningRoutine> _routine;
};

}  // namespace paws
