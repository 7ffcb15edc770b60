#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace paws {

/// The names of an enumeration's values; made by `PAWS_ENUM_NAMES`.
class EnumNames {
 public:
  template <class Enum>
  EnumNames(std::string_view commaSeparated, std::initializer_list<Enum> values)
      : _list(commaSeparated) {
    for (Enum value : values) Append(static_cast<int>(value));
  }

  std::optional<int> Find(std::string_view name) const;
  /// Empty for a value without a name.
  std::string_view Name(int value) const;
  std::string_view CommaSeparated() const { return _list; }

 private:
  void Append(int value);

  std::string_view _list;
  std::vector<std::pair<std::string_view, int>> _entries;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
  NamesOf(value);
};

template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
  return NamesOf(value).Name(static_cast<int>(value));
}

}  // namespace paws

/// Lets content name an enumeration's values. Write it at namespace level, after the enumeration:
/// `PAWS_ENUM_NAMES(Side, Left, Right)`.
#define PAWS_ENUM_NAMES(Enum, ...)                                     \
  inline const ::paws::EnumNames& NamesOf(Enum) {                      \
    using enum Enum;                                                   \
    static const ::paws::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                      \
  }
