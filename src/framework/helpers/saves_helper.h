#pragma once

#include <string>
#include <string_view>

namespace paws {

/// Marks a record that has a save file of its own.
struct ISavable {};

/// Names that file: `static constexpr SavableAttribute kSavable{"user", "dat"};`.
struct SavableAttribute {
  std::string_view name;
  std::string_view extension;
};

/// Each answer is empty for a type without `kSavable`.
namespace SavesHelper {

template <class T>
constexpr SavableAttribute kAttributeOf{};
template <class T>
requires requires { T::kSavable; }
constexpr SavableAttribute kAttributeOf<T> = T::kSavable;

template <class T>
std::string GetFileName() {
  return std::string(kAttributeOf<T>.name);
}
template <class T>
std::string GetExtension() {
  return std::string(kAttributeOf<T>.extension);
}
template <class T>
std::string GetFileNameWithExtension() {
  return kAttributeOf<T>.name.empty() ? "" : GetFileName<T>() + "." + GetExtension<T>();
}

}  // namespace SavesHelper
}  // namespace paws
