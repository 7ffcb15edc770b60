/*
 * Declares the service that gives the player's state its first values, through CreateUser for a
 * new game or SetupUser for a loaded one. The values live in the shared UserServiceModel, and this
 * class holds only pointers.
 */
#pragma once

#include "framework/di/di_container.h"
#include "merge/model/player/user_service_model.h"

namespace paws::merge {

class IConfigsService;
class IGameSaveService;

class IUserService {
 public:
  virtual ~IUserService() = default;
  virtual void CreateUser() = 0;
  /// A level outside the level-up table is logged and clamped.
  virtual void SetupUser(UserData userData) = 0;
};

class UserService final : public IUserService {
 public:
  using Interfaces = TypeList<IUserService>;
  void Introduce(Injector& inject);

  void CreateUser() override;
  void SetupUser(UserData userData) override;

 private:
  IConfigsService* _configsService = nullptr;
  IGameSaveService* _saveService = nullptr;
  UserServiceModel* _model = nullptr;
};

}  // namespace paws::merge
