#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/di/di_container.h"
#include "merge/model/configs/game_configs.h"

namespace paws::merge {

/// The puzzle's design data. After `Load` it is only read, from any thread; before, asking for a
/// configuration throws. A look-up that finds nothing gives null or an empty value.
class IConfigsService {
 public:
  using Predicate = std::function<bool(const ElementConfig&)>;

  virtual ~IConfigsService() = default;

  virtual void Load() = 0;

  virtual const LevelConfig& GetLevelConfig() const = 0;
  virtual const GameConfig& GetGameConfig() const = 0;
  virtual const InventoryConfig& GetInventoryConfig() const = 0;
  virtual const HintsConfig& GetHintsConfig() const = 0;

  virtual Sprite GetCurrencyIcon(CurrencyType type) const = 0;
  virtual const EvolutionData* GetEvolutionData(std::string_view evolutionId) const = 0;
  virtual std::string GetEvolutionIdByElement(const ElementConfig* element) const = 0;
  /// The first chain that holds it.
  virtual const EvolutionData* GetEvolutionByElement(const ElementConfig* element) const = 0;
  template <class T>
  const T* GetEffectConfig(std::string_view name) const {
    return dynamic_cast<const T*>(FindEffectConfig(name));
  }
  /// Throws for a level outside 1 to `LastLevel`.
  virtual const LevelUpParameters& GetLevelUpData(int currentLevel) const = 0;
  virtual int LastLevel() const = 0;
  virtual Template GetElementTemplate(ElementType type) const = 0;
  /// The elements of every chain, in order; without a predicate, all of them.
  virtual std::vector<const ElementConfig*> GetConfigs(const Predicate& predicate = {}) const = 0;
  virtual const ElementConfig* GetConfig(std::string_view id) const = 0;

 private:
  virtual const EffectConfig* FindEffectConfig(std::string_view name) const = 0;
};

class ConfigsService final : public IConfigsService {
 public:
  using Interfaces = TypeList<IConfigsService>;

  void Load() override;

  const LevelConfig& GetLevelConfig() const override;
  const GameConfig& GetGameConfig() const override;
  const InventoryConfig& GetInventoryConfig() const override;
  const HintsConfig& GetHintsConfig() const override;

  Sprite GetCurrencyIcon(CurrencyType type) const override;
  const EvolutionData* GetEvolutionData(std::string_view evolutionId) const override;
  std::string GetEvolutionIdByElement(const ElementConfig* element) const override;
  const EvolutionData* GetEvolutionByElement(const ElementConfig* element) const override;
  const LevelUpParameters& GetLevelUpData(int currentLevel) const override;
  int LastLevel() const override;
  Template GetElementTemplate(ElementType type) const override;
  std::vector<const ElementConfig*> GetConfigs(const Predicate& predicate = {}) const override;
  const ElementConfig* GetConfig(std::string_view id) const override;

 private:
  const EffectConfig* FindEffectConfig(std::string_view name) const override;
  const ConfigsContainer& Container() const;
  void ExtractElementsConfigs(const LevelConfig& levelConfig);

  const ConfigsContainer* _configsContainer = nullptr;
  std::vector<const ElementConfig*> _elementConfigs;
};

/// Loads templates by resource path.
class IResourcesLoaderService {
 public:
  virtual ~IResourcesLoaderService() = default;
  /// Empty when there is no such file.
  virtual Template GetObject(std::string_view path) const = 0;
};

class ResourcesLoaderService final : public IResourcesLoaderService {
 public:
  using Interfaces = TypeList<IResourcesLoaderService>;
  Template GetObject(std::string_view path) const override { return Template::Find(path); }
};

}  // namespace paws::merge
