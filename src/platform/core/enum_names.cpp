/*
 * Pairs each enumeration value with a name cut from the comma-separated text, then searches the
 * pairs in order, so the first match wins.
 */
#include "platform/core/enum_names.h"

namespace paws {

std::optional<int> EnumNames::Find(std::string_view name) const {
  for (const auto& [entryName, value] : _entries) {
    if (entryName == name) return value;
  }
  return std::nullopt;
}

std::string_view EnumNames::Name(int value) const {
  for (const auto& [name, entryValue] : _entries) {
    if (entryValue == value) return name;
  }
  return {};
}

void EnumNames::Append(int value) {
  std::string_view rest = _list;
  // With "Left, Right" and one entry stored, this drops "Left," and the space goes below.
  for (size_t skipped = 0; skipped < _entries.size(); ++skipped) {
    rest.remove_prefix(rest.find(',') + 1);
  }
  rest.remove_prefix(rest.find_first_not_of(' '));
  _entries.emplace_back(rest.substr(0, rest.find_first_of(", ")), value);
}

}  // namespace paws
