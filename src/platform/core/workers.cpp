/*
 * Runs queued tasks on one background thread and hands the results back. Run appends to a waiting
 * list; Drain works through it and moves each task, with whatever it threw, to a finished list.
 * ReportFinished, reached through Resume and Finish, takes that list and calls the callbacks on
 * its caller's thread. One mutex guards both lists and is released while work or callbacks run, so
 * either may queue more.
 */
#include "platform/core/workers.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace paws {
namespace {

struct Task {
  std::function<void()> work;
  Workers::Done done;
  uint64_t seed = 0;
  std::exception_ptr error;
};

/// The thread lives only while there is work, so an idle process can be forked and can exit.
class Worker {
 public:
  ~Worker() { Wait(); }

  void Add(Task task) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(task));
    // With more than one task waiting, Drain is still running and will reach this one. With just
    // this one, Drain has already let go of the mutex for the last time, so the join below cannot
    // deadlock.
    if (_waiting.size() > 1) return;
    if (_thread.joinable()) _thread.join();
    _thread = std::thread(&Worker::Drain, this);
  }

  // Must not be called from a task: a running task stays in `_waiting`, so the wait would never
  // end.
  void Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _waiting.empty(); });
    if (_thread.joinable()) _thread.join();
  }

  std::list<Task> TakeFinished() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
  }

  bool lockstep = false;

 private:
  void Drain() {
    std::unique_lock lock(_mutex);
    while (!_waiting.empty()) {
      Task& task = _waiting.front();
      lock.unlock();
      Random::Seed(task.seed);
      try {
        task.work();
      } catch (...) {
        task.error = std::current_exception();
      }
      lock.lock();
      // Moves the list node itself, so the task's functions are not destroyed on this thread.
      _finished.splice(_finished.end(), _waiting, _waiting.begin());
    }
    _idle.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _idle;
  std::list<Task> _waiting;  // the running task is the first
  std::list<Task> _finished;
  std::thread _thread;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

/// Returns whether there was anything to report.
bool ReportFinished() {
  const std::list<Task> finished = TheWorker().TakeFinished();
  for (const Task& task : finished) {
    try {
      if (task.done) {
        task.done(task.error);
      } else if (task.error) {
        std::rethrow_exception(task.error);
      }
    } catch (const std::exception& error) {
      Log::Write(LogLevel::Exception, fmt::format("worker task: {}", error.what()));
    }
  }
  return !finished.empty();
}

}  // namespace

void Workers::Run(std::function<void()> work, Done done) {
  TheWorker().Add({std::move(work), std::move(done), Random::Bits()});
}

void Workers::Wait() { TheWorker().Wait(); }

void Workers::Finish() {
  // A callback may queue more work, so this repeats until a round finds nothing finished.
  do {
    Wait();
  } while (ReportFinished());
}

void Workers::SetLockstep(bool lockstep) { TheWorker().lockstep = lockstep; }

void Workers::Resume() {
  if (TheWorker().lockstep) Wait();
  ReportFinished();
}

}  // namespace paws
