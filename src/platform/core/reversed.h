#pragma once

#include <iterator>
#include <utility>

namespace paws {

/// A container's elements from last to first, for a range-based for. It keeps a container that it
/// is given by name as a reference, and a temporary one by value.
template <class Container>
class Reversed {
 public:
  explicit Reversed(Container&& items) : _items(std::forward<Container>(items)) {}

  auto begin() const { return std::rbegin(_items); }
  auto end() const { return std::rend(_items); }

 private:
  Container _items;
};

template <class Container>
Reversed(Container&&) -> Reversed<Container>;

}  // namespace paws
