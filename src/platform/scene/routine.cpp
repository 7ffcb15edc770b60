/*
 * Runs coroutines across frames. `StartRoutine` runs one up to its first wait, and `RunRoutines`
 * tries it again once a frame until it ends or is stopped. Each wait is recorded in the promise of
 * the innermost routine, which is found by following `awaited` from the root. The list in
 * `Routines` owns the runners; a runner drops its coroutine when it ends, and is itself freed
 * after a pass.
 */
#include "platform/scene/routine.h"

#include <optional>

#include "platform/core/immortal.h"
#include "platform/core/time.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/main_loop.h"

namespace paws {

/// A started routine, with the chain of routines that it is waiting for.
class RunningRoutine final : public Tracked {
 public:
  RunningRoutine(Routine routine, SceneObject& owner) : _root(std::move(routine)), _owner(&owner) {}

  bool IsRunning() const { return !_isStopped; }
  bool CanBeFreed() const { return !_root; }

  void Stop() {
    _isStopped = true;
    // A coroutine cannot be destroyed while it executes, so in that case `ResumeIfDue` drops it
    // once control is back.
    if (!_isExecuting) _root.reset();
  }

  void ResumeIfDue() {
    // A routine that suspended earlier in this frame waits for a later one, which is all that
    // `NextFrame` relies on. The initial -1 lets a new routine run at once.
    if (_isStopped || _suspendedInFrame == Time::Frame()) return;
    _isExecuting = true;
    try {
      if (IsDue()) Resume();
    } catch (...) {
      LogCurrentException(_owner);
      _isStopped = true;
    }
    _isExecuting = false;
    if (_isStopped) _root.reset();
  }

 private:
  /// Frames of 1/60 s never add up exactly to a round wait.
  static constexpr double kTolerance = 1e-5;

  /// The innermost routine that has not finished.
  Routine::Handle Current() const {
    Routine::Handle current = _root->_handle;
    while (current.promise().awaited && !current.promise().awaited.done()) {
      current = current.promise().awaited;
    }
    return current;
  }

  bool IsDue() const {
    const Routine::Wait& wait = Current().promise().wait;
    // `Seconds(1)` begun at time 10 is due from 10.99999. `_isStopped` is read last because the
    // condition itself may stop the routine.
    return Time::Now() + kTolerance >= wait.time && Time::RealNow() + kTolerance >= wait.realTime &&
           (wait.condition == nullptr || (*wait.condition)()) && !_isStopped;
  }

  void Resume() {
    // Entering another routine, or coming back from one, is not a wait.
    for (bool waits = false; !waits && !_root->_handle.done();) {
      const Routine::Handle current = Current();
      // Cleared before resuming, because `condition` and `awaited` point at objects that may be
      // gone once the coroutine moves on.
      current.promise().wait = {};
      current.promise().awaited = {};
      current.resume();
      // When A awaits B, A suspends with `awaited` set and the loop enters B at once. When B
      // finishes, the loop goes back into A in the same frame.
      waits = !current.done() && !current.promise().awaited;
    }
    _suspendedInFrame = Time::Frame();
    if (_root->_handle.done()) {
      _isStopped = true;
      // Rethrows an error that the root left unhandled, for `ResumeIfDue` to log.
      _root->await_resume();
    }
  }

  std::optional<Routine> _root;
  Ref<SceneObject> _owner;
  int64_t _suspendedInFrame = -1;
  bool _isExecuting = false;
  bool _isStopped = false;
};

namespace {

auto& Routines() { return Immortal<std::vector<std::unique_ptr<RunningRoutine>>>(); }

}  // namespace

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::await_resume() const {
  if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Seconds::await_suspend(Routine::Handle routine) const {
  routine.promise().wait.time = Time::Now() + _seconds;
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  routine.promise().wait.realTime = Time::RealNow() + _seconds;
}

bool RoutineHandle::IsRunning() const { return _routine && _routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (_routine) _routine->Stop();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The routine is dropped without having run any of its body, since it is created suspended.
  if (!_object->ActiveInHierarchy()) return {};
  RunningRoutine& running =
      *Routines().emplace_back(std::make_unique<RunningRoutine>(std::move(routine), *_object));
  const RoutineHandle handle(&running);
  std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  // Stored before the first run, so that `StopAllRoutines` called from within the routine reaches
  // it too.
  _routines.push_back(handle);
  running.ResumeIfDue();
  return handle;
}

void RunRoutines() {
  auto& routines = Routines();
  // Routines started during the pass have had their first run already, so the count is fixed
  // beforehand. Erasing waits until after the loop to keep the indices valid.
  for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->ResumeIfDue();
  std::erase_if(routines, [](const auto& routine) { return routine->CanBeFreed(); });
}

}  // namespace paws
