#pragma once

#include "framework/di/di_container.h"
#include "merge/model/configs/element_settings.h"

namespace paws::merge {

class IGameSaveService;
struct UserServiceModel;

class ICurrencyService {
 public:
  virtual ~ICurrencyService() = default;
  /// False when the balance is too low; for coins, a notice says so.
  virtual bool TryPay(CurrencySettings price) = 0;
  /// Credits the price.
  virtual void Sell(CurrencySettings price) = 0;
};

class CurrencyService final : public ICurrencyService {
 public:
  using Interfaces = TypeList<ICurrencyService>;
  void Introduce(Injector& inject);

  bool TryPay(CurrencySettings price) override;
  void Sell(CurrencySettings price) override;

 private:
  Bindable<int>* Balance(CurrencyType currency) const;

  IGameSaveService* _saveService = nullptr;
  UserServiceModel* _user = nullptr;
};

}  // namespace paws::merge
