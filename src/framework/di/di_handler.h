#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "framework/di/reserved_interfaces.h"

namespace paws {

/// Fills a service's members from the container. A service with dependencies declares
/// `void Introduce(Injector& inject) { inject(_messageBus, _model); }`.
class Injector {
 public:
  /// In order; each dependency is set up before the next is looked for.
  template <class... Services>
  void operator()(Services*&... members);
};

/// One binding, which creates, fills and initialises its instance.
class DiHandler {
 public:
  template <class TType>
  void AddDependency() {
    _create = [] { return Wrap(std::make_shared<TType>()); };
  }

  /// Creates the instance now, so constructors run in the order of registration.
  DiHandler& AsSingleton();
  /// Adopts an instance of the registered type, which is never filled, initialised or ticked.
  template <class TType>
  DiHandler& AsSingleton(std::shared_ptr<TType> instance) {
    _instance = {.object = std::move(instance)};
    _isSingleton = true;
    _needSetup = false;
    return *this;
  }

  /// The instance, set up on the first call. Within a cycle it may not be initialised yet.
  void* Setup();
  bool NeedSetup() const { return _needSetup; }
  void SetNeedSetup(bool needSetup) { _needSetup = needSetup; }

 private:
  friend class DiContainer;

  struct Instance {
    std::shared_ptr<void> object;
    std::function<void(Injector&)> introduce;
    IInitializable* initializable = nullptr;
    IUpdatable* updatable = nullptr;
    IDisposable* disposable = nullptr;
  };

  template <class TType>
  static Instance Wrap(std::shared_ptr<TType> object) {
    TType* service = object.get();
    Instance instance{.object = std::move(object)};
    if constexpr (requires(Injector & inject) { service->Introduce(inject); }) {
      instance.introduce = [service](Injector& inject) { service->Introduce(inject); };
    }
    if constexpr (std::is_base_of_v<IInitializable, TType>) instance.initializable = service;
    if constexpr (std::is_base_of_v<IUpdatable, TType>) instance.updatable = service;
    if constexpr (std::is_base_of_v<IDisposable, TType>) instance.disposable = service;
    return instance;
  }

  Instance GetOrCreateInstance();
  /// Does nothing the second time, or for an instance that was never set up.
  void Dispose();

  Instance (*_create)() = nullptr;
  Instance _instance;
  bool _isSingleton = false;
  bool _needSetup = true;
};

}  // namespace paws
