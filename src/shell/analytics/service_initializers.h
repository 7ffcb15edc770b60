#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/services/remote_config.h"
#include "shell/boot/app_game_event.h"

namespace paws::shell {

class RemoteConfigAdsData;

/// Base of a link in the middle of the service chain. While enabled it listens to one event, starts
/// its service the first time that is raised, and then raises the next.
class ServiceInitializer : public Component {
 public:
  static void Describe(Schema<ServiceInitializer>& schema);

 protected:
  explicit ServiceInitializer(Action startService) : _startService(std::move(startService)) {}

  bool IsInitialized() const { return _isInitialized; }
  void RaiseNext() const;

 private:
  void OnEnabled() final;
  void OnDisabled() final;

  Action _startService;
  AppGameEvent* _listensTo = nullptr;
  AppGameEvent* _raises = nullptr;
  bool _isInitialized = false;
};

/// Fetches the remote values, and keeps the advertising switches in step with them.
class FirebaseRemoteConfigInitializer final : public ServiceInitializer {
 public:
  static void Describe(Schema<FirebaseRemoteConfigInitializer>& schema);
  FirebaseRemoteConfigInitializer();
  /// The first one created, or null.
  static FirebaseRemoteConfigInitializer* Instance();

  bool IsRemoteConfigInitialized() const { return _isRemoteConfigInitialized; }
  void Fetch();

 private:
  void OnCreated() override;
  void InitializeFirebase_RemoteConfig();
  void FetchComplete(FetchStatus status);
  void OnActivated();
  void OnUpdated(const IRemoteConfig::Update& update);
  void UpdateRemoteData();

  RemoteConfigAdsData* _remoteConfigAdsData = nullptr;
  bool _isRemoteConfigInitialized = false;
};

class FirebaseAnalyticsInitializer final : public ServiceInitializer {
 public:
  static void Describe(Schema<FirebaseAnalyticsInitializer>& schema);
  FirebaseAnalyticsInitializer();
  /// The first one created, or null.
  static FirebaseAnalyticsInitializer* Instance();

  void LogFirebaseEvent(std::string_view event) const;

 private:
  void OnCreated() override;
  void InitializeFirebase_Analytics();
};

class FirebaseCrashlyticsInitializer final : public ServiceInitializer {
 public:
  static void Describe(Schema<FirebaseCrashlyticsInitializer>& schema);
  FirebaseCrashlyticsInitializer();

 private:
  void InitializeFirebase_Crashlytics();
};

}  // namespace paws::shell
