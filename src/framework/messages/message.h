#pragma once

#include <concepts>

namespace paws {

/// Marks a plain struct as something that travels on the bus.
struct IMessage {};

template <class T>
concept Message = std::derived_from<T, IMessage>;

}  // namespace paws
