#pragma once

#include "platform/content/resources.h"
#include "platform/core/event.h"

namespace paws::shell {

/// One link of the chain in which the outside services start, each raising the next.
class AppGameEvent : public Asset {
 public:
  Event<>& GameEvent() { return _gameEvent; }
  void InvokeEvent() const;

 private:
  Event<> _gameEvent;
};

// A type for each link.
class OnFirebaseAdded final : public AppGameEvent {};
class OnFirebaseRemoteConfigAdded final : public AppGameEvent {};
class OnFirebaseAnalyticsAdded final : public AppGameEvent {};
class OnFirebaseCrashlyticsAdded final : public AppGameEvent {};
class OnAdsInitializerAdded final : public AppGameEvent {};

}  // namespace paws::shell
