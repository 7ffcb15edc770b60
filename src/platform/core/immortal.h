#pragma once

namespace paws {

/// The one `T` of the process, made on first use and never destroyed, so that it is still there
/// for whatever other static objects do on their way out.
template <class T>
T& Immortal() {
  union Holder {
    Holder() : value() {}
    ~Holder() {}  // NOLINT(modernize-use-equals-default): it must not destroy the value
    T value;
  };
  static Holder holder;
  return holder.value;
}

}  // namespace paws
