#pragma once

// The steps that turn the save files, or the configuration, into the model. Each takes its services
// when it is made, on the main thread; all but the first then run on the worker.
//
// A damaged file is set aside, and that record alone starts afresh. An entry that cannot be built
// is left out, with a copy of its file kept.

#include "framework/commands/command.h"

namespace paws::merge {

class IConfigProcessor;
class IConfigsService;
class IElementsStockService;
class IEvolutionsService;
class IFieldElementFactory;
class IGameLoadService;
class IGameSaveService;
class IInventoryService;
class IUserService;
struct FieldElementData;
struct FieldLogicModel;
struct UserServiceModel;

class LoadConfigsCommand final : public Command {
 public:
  LoadConfigsCommand();
  void Execute() override;
  /// Stays on the main thread.
  void ExecuteAsync(Workers::Done done) override;

 private:
  IConfigsService* _configsService = nullptr;
};

class PrepareUserCommand final : public Command {
 public:
  PrepareUserCommand();
  void Execute() override;

 private:
  IGameLoadService* _loadService = nullptr;
  IUserService* _userService = nullptr;
};

/// Credits the energy earned while the puzzle was closed.
class PrepareEnergyCommand final : public Command {
 public:
  PrepareEnergyCommand();
  void Execute() override;

 private:
  UserServiceModel* _user = nullptr;
  IConfigsService* _configsService = nullptr;
};

class PrepareStockCommand final : public Command {
 public:
  PrepareStockCommand();
  void Execute() override;

 private:
  IGameLoadService* _loadService = nullptr;
  IGameSaveService* _saveService = nullptr;
  IElementsStockService* _stockService = nullptr;
};

class PrepareInventoryCommand final : public Command {
 public:
  PrepareInventoryCommand();
  void Execute() override;

 private:
  IGameLoadService* _loadService = nullptr;
  IGameSaveService* _saveService = nullptr;
  IInventoryService* _inventoryService = nullptr;
};

class PrepareFieldCommand final : public Command {
 public:
  PrepareFieldCommand();
  void Execute() override;

 private:
  void Place(const FieldElementData& data);

  IGameLoadService* _loadService = nullptr;
  IFieldElementFactory* _elementFactory = nullptr;
  IGameSaveService* _saveService = nullptr;
  IConfigProcessor* _configProcessor = nullptr;
  FieldLogicModel* _field = nullptr;
  IConfigsService* _configsService = nullptr;
};

/// Loads the discoveries, and counts everything on the board among them.
class CheckEvolutionsProgressCommand final : public Command {
 public:
  CheckEvolutionsProgressCommand();
  void Execute() override;

 private:
  IGameLoadService* _loadService = nullptr;
  IGameSaveService* _saveService = nullptr;
  IEvolutionsService* _evolutionsService = nullptr;
  FieldLogicModel* _field = nullptr;
};

}  // namespace paws::merge
