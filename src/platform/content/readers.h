#pragma once

// How the common kinds of field are read. `schema.h` includes this.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/content.h"
#include "platform/content/resources.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace paws {

void Read(const Content& content, bool& value);
void Read(const Content& content, int& value);
void Read(const Content& content, int64_t& value);
void Read(const Content& content, float& value);
void Read(const Content& content, double& value);
void Read(const Content& content, std::string& value);
/// A list of numbers, or one number for every part.
void Read(const Content& content, Vec2& value);
void Read(const Content& content, Vec3& value);
void Read(const Content& content, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA", or a name from "Configs/Palette".
void Read(const Content& content, Color& value);

/// Keeps a value as written, for a type that reads it later.
inline void Read(const Content& content, std::optional<Content>& value) { value = content; }

int ReadEnum(const Content& content, const EnumNames& names);

template <NamedEnum Enum>
void Read(const Content& content, Enum& value) {
  value = static_cast<Enum>(ReadEnum(content, NamesOf(value)));
}

/// The object that `content` names, looked for from the object being read: "." is that object and
/// ".." its parent; "Name" or "Name/Deeper" is the nearest such object, below it first, then below
/// each ancestor in turn.
SceneObject& ResolveObject(const Content& content);
[[noreturn]] void FailMissingComponent(const Content& content, const std::type_info& type);

/// A scene object, its transform or rectangle, or one of its components.
template <class T>
void Read(const Content& content, Ref<T>& value) {
  value = nullptr;
  if (content.IsNull()) return;
  SceneObject& object = ResolveObject(content);
  if constexpr (std::is_same_v<T, SceneObject>) {
    value = &object;
  } else if constexpr (std::is_base_of_v<Transform, T>) {
    value = dynamic_cast<T*>(&object.GetTransform());
  } else {
    value = object.Get<T>();
  }
  if (!value) FailMissingComponent(content, typeid(T));
}

template <class T>
requires std::is_base_of_v<Asset, T>
void Read(const Content& content, T*& value) {
  value = content.IsNull() ? nullptr : &Resources::Resolve<std::remove_const_t<T>>(content);
}

template <class T>
void Read(const Content& content, std::optional<T>& value) {
  value.reset();
  if (!content.IsNull()) Read(content, value.emplace());
}

template <class T>
void Read(const Content& content, std::vector<T>& values) {
  values.clear();
  for (const Content& item : content.Items()) values.push_back(item.As<T>());
}

template <class T, size_t Size>
void Read(const Content& content, std::array<T, Size>& values) {
  const std::vector<Content> items = content.Items();
  if (items.size() != Size) content.Expected("a list of " + std::to_string(Size));
  for (size_t i = 0; i < Size; ++i) Read(items[i], values[i]);
}

template <class T, class Compare>
void Read(const Content& content, std::map<std::string, T, Compare>& values) {
  values.clear();
  for (const auto& [key, member] : content.Members()) Read(member, values[std::string(key)]);
}

}  // namespace paws
