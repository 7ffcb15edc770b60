/*
 * Holds, with the type erased, what content may set and call on one class and what must hold
 * afterwards. Describing a type fills the three lists through `AddField`, `AddOperation`,
 * `AddCheck` and `Inherit`; later, `ReadInto` and `Bind` look names up in them. The stored
 * functions take a `void*`, so a caller must pass an object of the very type that the schema
 * describes.
 */
#include "platform/content/schema.h"

#include <algorithm>

#include <fmt/format.h>

namespace paws {
namespace {

template <class Entries>
std::string Choices(const Entries& entries) {
  if (entries.empty()) return "there are none";
  std::vector<std::string_view> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return fmt::format("expected one of {}", fmt::join(names, ", "));
}

}  // namespace

FieldRules& FieldRules::Required() {
  _required = true;
  return *this;
}

FieldRules& FieldRules::AtLeast(double min) {
  _min = min;
  return *this;
}

FieldRules& FieldRules::AtMost(double max) {
  _max = max;
  return *this;
}

FieldRules& FieldRules::Positive() {
  _positive = true;
  return *this;
}

void FieldRules::Check(const Content& value) const {
  if (value.IsNumber()) {
    // A limit written as a float must admit the same number written in content.
    const double number = value.Number();
    // `AtLeast(0.1f)` stores about 0.1000000015, which the double 0.1 falls short of; its float
    // form matches exactly, so the larger of the two passes. `AtMost(0.7f)` stores about
    // 0.699999988, and there the smaller one passes.
    const double rounded = value.As<float>();
    if (_positive && rounded <= 0) value.Expected("more than 0");
    if (std::max(number, rounded) < _min) value.Expected(fmt::format("at least {:g}", _min));
    if (std::min(number, rounded) > _max) value.Expected(fmt::format("at most {:g}", _max));
  }
  if (!value.IsArray()) return;
  const std::vector<Content> items = value.Items();
  if (items.empty()) {
    if (_required) value.Expected("a list that is not empty");
  } else if (items.front().IsNumber()) {
    for (const Content& item : items) Check(item);
    return;
  }
  // An empty list also gets here, whatever its items would be, so `AtLeast(1)` refuses it even
  // without `Required`.
  const auto length = static_cast<double>(items.size());
  if (length < _min) value.Expected(fmt::format("a list of at least {:g}", _min));
  if (length > _max) value.Expected(fmt::format("a list of at most {:g}", _max));
}

void TypeSchema::ReadInto(const Content& content, void* object, std::string_view ignored) const {
  for (const auto& [key, value] : content.Members()) {
    const auto field = std::ranges::find(_fields, key, &FieldEntry::name);
    if (field == _fields.end()) {
      if (key == ignored) continue;
      value.Fail("unknown field; " + Choices(_fields));
    }
    // Null keeps the default, which lets a template's parameter be optional.
    if (value.IsNull()) continue;
    field->rules.Check(value);
    field->read(value, object);
  }
  // A separate pass over the declared fields, since a missing key does not turn up in the loop
  // above.
  for (const FieldEntry& field : _fields) {
    if (field.rules._required && content[field.name].IsNull())
      content[field.name].Expected("a value");
  }
  for (const Checker& check : _checks) {
    if (const std::string problem = check(object); !problem.empty()) content.Fail(problem);
  }
}

TypeSchema::Call TypeSchema::Bind(std::string_view name, const Content* argument,
                                  const Content& place) const {
  const bool hasArgument = argument != nullptr;
  // Name and argument are matched together, so a type may declare one name both with and without
  // an argument. If just the argument is wrong, as when "Play" takes none and one is given, the
  // last line reports that.
  for (const OperationEntry& operation : _operations) {
    if (operation.name == name && operation.takesArgument == hasArgument)
      return operation.bind(argument);
  }
  if (std::ranges::find(_operations, name, &OperationEntry::name) == _operations.end()) {
    place.Fail(fmt::format("unknown operation \"{}\"; {}", name, Choices(_operations)));
  }
  place.Fail(fmt::format("\"{}\" takes {} argument", name, hasArgument ? "no" : "an"));
}

// The returned reference points into a vector, so use it before the next field is added.
FieldRules& TypeSchema::AddField(std::string_view name, Reader read) {
  return _fields.emplace_back(FieldEntry{std::string(name), std::move(read), {}}).rules;
}

void TypeSchema::AddOperation(std::string_view name, bool takesArgument, Binder bind) {
  _operations.push_back({std::string(name), takesArgument, std::move(bind)});
}

void TypeSchema::AddCheck(Checker check) { _checks.push_back(std::move(check)); }

// The wrappers refer to the entries of `base` instead of copying them, so `base` must outlive this
// schema and stay unchanged; `SchemaOf` meets this with a static. `toBase` is needed because the
// base part may lie at another address than the whole object.
void TypeSchema::Inherit(const TypeSchema& base, void* (*toBase)(void*)) {
  for (const FieldEntry& field : base._fields) {
    AddField(field.name, [&field, toBase](const Content& content, void* object) {
      field.read(content, toBase(object));
    }) = field.rules;
  }
  for (const OperationEntry& operation : base._operations) {
    AddOperation(operation.name, operation.takesArgument,
                 [&operation, toBase](const Content* argument) -> Call {
                   // The argument is read here, once, and not again at each call.
                   return [call = operation.bind(argument), toBase](void* object) {
                     call(toBase(object));
                   };
                 });
  }
  for (const Checker& check : base._checks) {
    AddCheck([&check, toBase](void* object) { return check(toBase(object)); });
  }
}

}  // namespace paws
