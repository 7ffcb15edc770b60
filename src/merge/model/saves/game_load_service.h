/*
 * Loads saved records by type through a strategy that the container supplies.
 */
#pragma once

#include "merge/model/saves/serialize_strategy.h"

namespace paws::merge {

class IGameLoadService {
 public:
  virtual ~IGameLoadService() = default;

  /// As `ISerializeStrategy::Load`.
  template <class T>
  std::optional<T> Load() const {
    return Strategy().Load<T>();
  }
  template <class T>
  std::filesystem::path PathOf() const {
    return Strategy().PathOf<T>();
  }

 private:
  // Member templates cannot be virtual, so Load and PathOf stay in the interface and an
  // implementation replaces only this hook.
  virtual const ISerializeStrategy& Strategy() const = 0;
};

class GameLoadService final : public IGameLoadService {
 public:
  using Interfaces = TypeList<IGameLoadService>;
  void Introduce(Injector& inject) { inject(_serializeStrategy); }

 private:
  const ISerializeStrategy& Strategy() const override { return *_serializeStrategy; }

  // Null until Introduce runs, so nothing may be loaded before then.
  ISerializeStrategy* _serializeStrategy = nullptr;
};

}  // namespace paws::merge
