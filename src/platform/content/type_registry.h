#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/content/schema.h"

namespace paws {

/// A component or asset type that content may name.
struct ContentType {
  std::string name;
  const std::type_info* type;
  const TypeSchema& (*schema)();
  std::unique_ptr<Tracked> (*make)();
  /// The object as this type, or null when it is not one.
  void* (*cast)(Tracked*);
  bool isComponent;
};

class TypeRegistry {
 public:
  /// Lists each type under its class name, without namespaces. A class that adds no fields to its
  /// base's still needs a `Describe`, with `schema.Extends<Base>()`.
  template <class... Types>
  static void Add() {
    (AddOne<Types>(), ...);
  }

  static const ContentType* Find(std::string_view name);
  static const ContentType* Find(const std::type_info& type);

 private:
  template <class T>
  static void AddOne() {
    static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>);
    Insert({TypeName(typeid(T)), &typeid(T), &SchemaOf<T>,
            []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); },
            [](Tracked* object) -> void* { return dynamic_cast<T*>(object); },
            std::is_base_of_v<Component, T>});
  }
  static void Insert(ContentType type);
};

}  // namespace paws
