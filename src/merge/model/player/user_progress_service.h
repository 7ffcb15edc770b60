#pragma once

#include <vector>

#include "framework/messages/message_bus.h"

namespace paws::merge {

class ElementConfig;
class IConfigsService;
class IGameSaveService;
struct UserServiceModel;

class IUserProgressService {
 public:
  virtual ~IUserProgressService() = default;
  /// The experience that completes the current level.
  virtual int GetCurrentLevelMaxExp() const = 0;
  /// Never at the last level of the table.
  virtual bool CanLevelUp() const = 0;
  /// The prizes for leaving the current level.
  virtual const std::vector<const ElementConfig*>& GetLevelUpPrizes() const = 0;
};

/// Also raises the level, on `LevelUpMessage`.
class UserProgressService final : public IUserProgressService,
                                  public IInitializable,
                                  public IDisposable {
 public:
  using Interfaces = TypeList<IUserProgressService>;
  void Introduce(Injector& inject);
  void Initialize() override;
  void Dispose() override;

  int GetCurrentLevelMaxExp() const override;
  bool CanLevelUp() const override;
  const std::vector<const ElementConfig*>& GetLevelUpPrizes() const override;

 private:
  void OnLevelUp();

  IConfigsService* _configsService = nullptr;
  IMessageBus* _messageBus = nullptr;
  IGameSaveService* _saveService = nullptr;
  UserServiceModel* _user = nullptr;
};

}  // namespace paws::merge
