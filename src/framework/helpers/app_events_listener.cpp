/*
 * Forwards the per-frame and quit callbacks of one component to plain objects. The two handler
 * lists stand outside the component, so unsubscribing needs no instance. Handlers are called in
 * the order they subscribed, and the lists do not own them.
 */
#include "framework/helpers/app_events_listener.h"

#include <algorithm>
#include <vector>

namespace paws {
namespace {

Ref<AppEventsListener> instance;
std::vector<IAppUpdateHandler*> updatableHandlers;
std::vector<IAppQuitHandler*> applicationQuitHandlers;

// Takes out one entry, so an object that subscribed twice stays subscribed once. An unknown
// handler is ignored.
template <class Handler>
void RemoveFirst(std::vector<Handler*>& handlers, Handler& handler) {
  const auto found = std::ranges::find(handlers, &handler);
  if (found != handlers.end()) handlers.erase(found);
}

template <class Handler>
void CallEach(const std::vector<Handler*>& handlers, void (Handler::*method)()) {
  // Indexing with a fresh size check lets a handler subscribe others during the walk: with two
  // handlers, one added by the first is called third in the same pass. The growth would invalidate
  // an iterator.
  for (size_t i = 0; i < handlers.size(); ++i) (handlers[i]->*method)();
}

}  // namespace

AppEventsListener& AppEventsListener::Instance() {
  if (!instance) {
    SceneObject& object = SceneObject::Create("AppEventsListener");
    object.KeepAcrossLoads();
    instance = &object.Add<AppEventsListener>();
  }
  return *instance;
}

void AppEventsListener::SubscribeOnUpdate(IAppUpdateHandler& handler) {
  updatableHandlers.push_back(&handler);
}

void AppEventsListener::SubscribeOnApplicationQuit(IAppQuitHandler& handler) {
  applicationQuitHandlers.push_back(&handler);
}

void AppEventsListener::UnsubscribeFromUpdate(IAppUpdateHandler& handler) {
  RemoveFirst(updatableHandlers, handler);
}

void AppEventsListener::UnsubscribeFromApplicationQuit(IAppQuitHandler& handler) {
  RemoveFirst(applicationQuitHandlers, handler);
}

int AppEventsListener::UpdateHandlerCount() { return static_cast<int>(updatableHandlers.size()); }

void AppEventsListener::OnUpdate() { CallEach(updatableHandlers, &IAppUpdateHandler::Update); }

void AppEventsListener::OnApplicationQuit() {
  CallEach(applicationQuitHandlers, &IAppQuitHandler::OnApplicationQuit);
}

}  // namespace paws
