#pragma once

// Private to the platform.

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace paws {

/// A parsed JSON value and where it was written. Nodes are shared and never change.
struct ContentNode {
  using Pointer = std::shared_ptr<const ContentNode>;
  struct Array {};
  struct Object {};

  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;
  /// The items of an array, or the members of an object.
  std::vector<Pointer> children;
  /// Its name in its object; an item has that of its array.
  std::string key;
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// The member of that name, or null.
  Pointer Member(std::string_view name) const;
};

}  // namespace paws
