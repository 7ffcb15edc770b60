#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/readers.h"
#include "platform/content/scene_event.h"
#include "platform/content/template.h"

namespace paws {

/// What content must give for one field.
class FieldRules {
 public:
  /// The field must be there, and be neither null nor an empty list.
  FieldRules& Required();
  /// Limits on a number, on each number of a list, or on the length of any other list.
  FieldRules& AtLeast(double min);
  FieldRules& AtMost(double max);
  /// A number greater than zero, as anything divided by must be.
  FieldRules& Positive();

 private:
  friend class TypeSchema;
  void Check(const Content& value) const;

  bool _required = false;
  bool _positive = false;
  double _min = std::numeric_limits<double>::lowest();
  double _max = std::numeric_limits<double>::max();
};

/// The fields and operations of one type, with the type erased. `Schema<T>` fills it.
class TypeSchema {
 public:
  using Call = std::function<void(void* object)>;

  /// Sets the fields that `content` gives and runs the checks; `ignored` is a key read elsewhere.
  void ReadInto(const Content& content, void* object, std::string_view ignored = {}) const;
  /// The operation `name` with its argument, if any, already read; `place` is blamed for errors.
  Call Bind(std::string_view name, const Content* argument, const Content& place) const;

 protected:
  using Reader = std::function<void(const Content&, void* object)>;
  using Binder = std::function<Call(const Content* argument)>;
  using Checker = std::function<std::string(void* object)>;

  FieldRules& AddField(std::string_view name, Reader read);
  void AddOperation(std::string_view name, bool takesArgument, Binder bind);
  void AddCheck(Checker check);
  void Inherit(const TypeSchema& base, void* (*toBase)(void*));

 private:
  struct FieldEntry {
    std::string name;
    Reader read;
    FieldRules rules;
  };
  struct OperationEntry {
    std::string name;
    bool takesArgument;
    Binder bind;
  };

  std::vector<FieldEntry> _fields;
  std::vector<OperationEntry> _operations;
  std::vector<Checker> _checks;
};

template <class T>
const TypeSchema& SchemaOf();

/// Handed to `static void T::Describe(Schema<T>&)`, where a component, an asset or a plain struct
/// declares what content may set and call. A field that content leaves out keeps its default.
template <class T>
class Schema final : public TypeSchema {
 public:
  template <class Value, class Class>
  FieldRules& Field(std::string_view name, Value Class::*member) {
    return AddField(name, [member](const Content& content, void* object) {
      Read(content, static_cast<T*>(object)->*member);
    });
  }

  /// A method that a `SceneEvent` may call.
  template <class Result, class Class>
  void Operation(std::string_view name, Result (Class::*method)()) {
    BindWithout(name, method);
  }
  template <class Result, class Class>
  void Operation(std::string_view name, Result (Class::*method)() const) {
    BindWithout(name, method);
  }
  template <class Result, class Class, class Argument>
  void Operation(std::string_view name, Result (Class::*method)(Argument)) {
    BindWith<Argument>(name, method);
  }
  template <class Result, class Class, class Argument>
  void Operation(std::string_view name, Result (Class::*method)(Argument) const) {
    BindWith<Argument>(name, method);
  }
  /// The same for a static function.
  void Operation(std::string_view name, void (*function)()) {
    BindWithout(name, [function](T*) { function(); });
  }
  template <class Argument>
  void Operation(std::string_view name, void (*function)(Argument)) {
    BindWith<Argument>(name, [function](T*, Argument argument) { function(argument); });
  }

  /// Refuses the content with `problem` unless `holds(object)` is true once its fields are read.
  template <class Predicate>
  void Check(Predicate holds, std::string_view problem) {
    AddCheck([holds, text = std::string(problem)](void* object) {
      return std::invoke(holds, *static_cast<T*>(object)) ? std::string() : text;
    });
  }

  /// Takes over everything that the base class declares.
  template <class Base>
  void Extends() {
    Inherit(SchemaOf<Base>(),
            [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
  }

 private:
  template <class Method>
  void BindWithout(std::string_view name, Method method) {
    AddOperation(name, false, [method](const Content*) -> Call {
      return [method](void* object) { std::invoke(method, static_cast<T*>(object)); };
    });
  }
  template <class Argument, class Method>
  void BindWith(std::string_view name, Method method) {
    AddOperation(name, true, [method](const Content* argument) -> Call {
      return [method, value = argument->As<std::decay_t<Argument>>()](void* object) {
        std::invoke(method, static_cast<T*>(object), value);
      };
    });
  }
};

template <class T>
concept Described = requires(Schema<T>& schema) {
  T::Describe(schema);
};

template <class T>
const TypeSchema& SchemaOf() {
  static const Schema<T> schema = [] {
    Schema<T> made;
    if constexpr (Described<T>) T::Describe(made);
    return made;
  }();
  return schema;
}

/// A plain struct with a `Describe`, written as a JSON object.
template <Described T>
void Read(const Content& content, T& value) {
  SchemaOf<T>().ReadInto(content, &value);
}

}  // namespace paws
