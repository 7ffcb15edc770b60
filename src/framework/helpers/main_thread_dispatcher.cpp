/*
 * Carries actions from other threads to the main thread through a locked queue that `OnUpdate`
 * empties. `OnCreated` records the thread it runs on as the main one, and `RunOnMainThread`
 * compares against that to run an action at once or queue it.
 */
#include "framework/helpers/main_thread_dispatcher.h"

#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/log.h"

namespace paws {
namespace {

Ref<MainThreadDispatcher> instance;
std::thread::id mainThreadId;
// Recursive, because an action runs while `OnUpdate` holds the lock and may itself call `Enqueue`.
std::recursive_mutex queueMutex;
std::deque<Action> executionQueue;

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  if (!instance) {
    SceneObject& object = SceneObject::Create("MainThreadDispatcher");
    object.KeepAcrossLoads();
    instance = &object.Add<MainThreadDispatcher>();
  }
  return *instance;
}

void MainThreadDispatcher::OnCreated() { mainThreadId = std::this_thread::get_id(); }

bool MainThreadDispatcher::IsMainThread() const {
  return std::this_thread::get_id() == mainThreadId;
}

void MainThreadDispatcher::RunOnMainThread(Action action) {
  if (!action) {
    Log::Error("No action to run on main thread.");
  } else if (IsMainThread()) {
    action();
  } else {
    Enqueue(std::move(action));
  }
}

void MainThreadDispatcher::Enqueue(Action action) {
  if (!action) {
    Log::Error("No action to enqueue.");
    return;
  }
  const std::lock_guard lock(queueMutex);
  executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::OnUpdate() {
  const std::lock_guard lock(queueMutex);
  while (!executionQueue.empty()) {
    const Action action = std::move(executionQueue.front());
    // Removed before it runs, so the queue is already consistent if the action enqueues another,
    // which then runs in this same pass.
    executionQueue.pop_front();
    action();
  }
}

}  // namespace paws
