#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/di/di_container.h"
#include "framework/messages/message.h"
#include "platform/core/event.h"

namespace paws {

/// Synchronous publish and subscribe by message type, on the main thread. Listeners are called in
/// the order they subscribed. A firing walks the live list: a listener added meanwhile is called
/// too, and one that removes itself makes the next one miss that firing.
class IMessageBus {
 public:
  virtual ~IMessageBus() = default;

  template <Message T>
  void AddListener(Delegate<T&> callback) {
    Require(typeid(T)).push_back(std::make_shared<Delegate<T&>>(std::move(callback)));
  }
  template <class Owner, class Class, class T>
  void AddListener(Owner* owner, void (Class::*method)(T&)) {
    AddListener<std::remove_const_t<T>>({owner, method});
  }
  /// For a lambda, or a method that ignores the message: name the message type.
  template <Message T, class Owner, class F>
  void AddListener(Owner* owner, F callback) {
    AddListener<T>({owner, std::move(callback)});
  }

  /// Removes the first listener with that owner and method.
  template <Message T>
  void RemoveListener(const Delegate<T&>& callback) {
    Listeners* listeners = Find(typeid(T));
    if (listeners == nullptr) return;
    const auto found = std::ranges::find_if(*listeners, [&](const auto& entry) {
      return *static_cast<const Delegate<T&>*>(entry.get()) == callback;
    });
    if (found != listeners->end()) listeners->erase(found);
  }
  template <class Owner, class Class, class T>
  void RemoveListener(Owner* owner, void (Class::*method)(T&)) {
    RemoveListener<std::remove_const_t<T>>({owner, method});
  }
  template <Message T, class Owner, class F>
  void RemoveListener(Owner* owner, F method) {
    RemoveListener<T>({owner, method});
  }

  /// Every listener sees the same object.
  template <Message T>
  void Fire(T messageData) {
    Walk<T>([&](const Delegate<T&>& listener) { listener(messageData); });
  }
  /// Every listener gets a new message of its own.
  template <Message T>
  void Fire() {
    Walk<T>([](const Delegate<T&>& listener) {
      T message{};
      listener(message);
    });
  }

 protected:
  /// Each entry is a `Delegate` of the list's message type.
  using Listeners = std::vector<std::shared_ptr<const void>>;

  virtual Listeners* Find(const std::type_info& type) = 0;
  /// Creates a missing list, with a warning.
  virtual Listeners& Require(const std::type_info& type) = 0;

 private:
  template <class T, class Call>
  void Walk(Call call) {
    Listeners* listeners = Find(typeid(T));
    for (size_t i = 0; listeners != nullptr && i < listeners->size();) {
      const auto listener = std::static_pointer_cast<const Delegate<T&>>((*listeners)[i]);
      if (*listener) {
        call(*listener);
        ++i;
      } else {
        listeners->erase(listeners->begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
};

/// The bus. Its lists are shared by every instance and last as long as the process.
class MessageBus final : public IMessageBus, public IInitializable {
 public:
  using Interfaces = TypeList<IMessageBus>;

  /// Gives each type a list. The program's messages are defined in `app/types/`.
  template <Message... Types>
  static void DefineMessage() {
    (Define(typeid(Types)), ...);
  }

  /// Drops every listener left from an earlier scene.
  void Initialize() override;

 private:
  static Listeners& Define(const std::type_info& type);
  Listeners* Find(const std::type_info& type) override;
  Listeners& Require(const std::type_info& type) override;
};

}  // namespace paws
