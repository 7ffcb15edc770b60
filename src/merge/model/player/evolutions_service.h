#pragma once

#include <string_view>
#include <vector>

#include "framework/di/di_container.h"
#include "merge/model/saves/records.h"

namespace paws::merge {

class ElementConfig;
class IConfigsService;
class IGameSaveService;
struct EvolutionData;

/// How elements are related, and how much of each chain the player has discovered.
class IEvolutionsService {
 public:
  using Elements = std::vector<const ElementConfig*>;

  virtual ~IEvolutionsService() = default;

  /// Empty for no chain.
  virtual Elements GetEvolutionChain(const EvolutionData* evolution) const = 0;
  /// The generators that may drop it.
  virtual Elements GetGeneratedBy(const ElementConfig* config) const = 0;
  /// What it may drop; empty for a regular element.
  virtual Elements GetGenerates(const ElementConfig* config) const = 0;

  virtual void SetupEvolutionsProgress(const EvolutionsProgressData& data) = 0;
  virtual EvolutionsProgressData GetData() const = 0;
  virtual void CreateEvolutionsProgress() = 0;
  /// Counts the element, and the steps below it, as discovered.
  virtual void UpdateProgress(const ElementConfig* element) = 0;
  /// How many leading steps are known; 0 for an unknown chain.
  virtual int GetEvolutionProgress(std::string_view evolutionId) const = 0;
};

class EvolutionsService final : public IEvolutionsService {
 public:
  using Interfaces = TypeList<IEvolutionsService>;
  void Introduce(Injector& inject);

  Elements GetEvolutionChain(const EvolutionData* evolution) const override;
  Elements GetGeneratedBy(const ElementConfig* config) const override;
  Elements GetGenerates(const ElementConfig* config) const override;

  void SetupEvolutionsProgress(const EvolutionsProgressData& data) override;
  EvolutionsProgressData GetData() const override { return _model; }
  void CreateEvolutionsProgress() override;
  void UpdateProgress(const ElementConfig* element) override;
  int GetEvolutionProgress(std::string_view evolutionId) const override;

 private:
  void StartEveryChain();
  void SetProgress(const std::string& evolutionId, int progress);

  IConfigsService* _configsService = nullptr;
  IGameSaveService* _saveService = nullptr;
  /// One entry for each chain.
  EvolutionsProgressData _model;
};

}  // namespace paws::merge
