#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "framework/di/di_handler.h"

namespace paws {

template <class... Types>
struct TypeList {};

/// The process-wide registry of services, by type and key. Main thread only.
///
/// Hold services by plain pointer: `Clear` disposes them, but they are released only by the `Clear`
/// after that, so they outlive every component of their scene.
class DiContainer {
 public:
  /// Binds `TType` under `TInterface`, or under itself. Throws when that type and key are taken.
  template <class TInterface, class TType = TInterface>
  static DiHandler& Register(std::string_view key = {}) {
    return Bind<TInterface, TType>(NewHandler<TType>(), key);
  }

  /// Binds one instance under each type of its `using Interfaces = TypeList<...>`.
  template <class TType>
  static DiHandler& RegisterInterfacesFor(std::string_view key = {}) {
    DiHandler& handler = NewHandler<TType>();
    [&]<class... Interfaces>(TypeList<Interfaces...>) {
      (Bind<Interfaces, TType>(handler, key), ...);
    }(typename TType::Interfaces());
    return handler;
  }

  /// The service, set up if it was not yet; null, with an error in the log, when none is bound.
  template <class TInterface>
  static TInterface* Get(std::string_view key = {}) {
    return static_cast<TInterface*>(Get(typeid(TInterface), key));
  }

  /// Forgets a binding; its instance is not disposed, and is still ticked.
  template <class TInterface>
  static void Drop(std::string_view key = {}) {
    Drop(typeid(TInterface), key);
  }

  /// Sets up every binding, in the order of registration and dependencies first.
  static void PostProcess();
  static void Update();
  /// Disposes every service that was set up, and forgets every binding.
  static void Clear();

 private:
  friend class DiHandler;
  using Cast = void* (*)(void* instance);

  template <class TType>
  static DiHandler& NewHandler() {
    DiHandler& handler = AddHandler();
    handler.AddDependency<TType>();
    return handler;
  }
  template <class TInterface, class TType>
  static DiHandler& Bind(DiHandler& handler, std::string_view key) {
    if constexpr (!std::is_same_v<TInterface, IInitializable> &&
                  !std::is_same_v<TInterface, IUpdatable> &&
                  !std::is_same_v<TInterface, IDisposable>) {
      Bind(typeid(TInterface), typeid(TType), handler, key, [](void* instance) -> void* {
        return static_cast<TInterface*>(static_cast<TType*>(instance));
      });
    }
    return handler;
  }

  static DiHandler& AddHandler();
  static void Bind(const std::type_info& type, const std::type_info& implementation,
                   DiHandler& handler, std::string_view key, Cast cast);
  static void* Get(const std::type_info& type, std::string_view key);
  static void Drop(const std::type_info& type, std::string_view key);
  static void AddUpdatable(IUpdatable& updatable);
};

template <class... Services>
void Injector::operator()(Services*&... members) {
  ((members = DiContainer::Get<Services>()), ...);
}

}  // namespace paws
