#pragma once

#include "clinic/world/money/currency.h"
#include "platform/scene/component.h"

namespace paws::clinic {

class PurchaseAreaBehaviour;

/// Anything that is bought on a pad.
class IPurchaseObject {
 public:
  /// What the purchase panel calls it.
  virtual const std::string& Title() const = 0;
  virtual bool IsOpened() const = 0;
  virtual CurrencyType PriceCurrencyType() const = 0;
  virtual int PriceAmount() const = 0;
  /// The part of the price that has been paid in.
  virtual int PlacedCurrencyAmount() const = 0;
  int RemainingAmount() const { return Saturate(int64_t{PriceAmount()} - PlacedCurrencyAmount()); }
  /// Ignored once it is open.
  virtual void PlaceCurrency(int amount) = 0;
  /// Opens it now.
  virtual void OnPurchaseCompleted() = 0;

 protected:
  ~IPurchaseObject() = default;
};

/// The price, payment and pad that rooms, rows and tables have in common.
class Purchasable : public Component, public IPurchaseObject {
 public:
  static void Describe(Schema<Purchasable>& schema);

  const std::string& Title() const final { return _title; }
  bool IsOpened() const final { return _isOpened; }
  bool IsPermanentOpened() const { return _isPermanentOpened; }
  /// Bought, or open from the start.
  bool IsAvailable() const { return _isOpened || _isPermanentOpened; }
  CurrencyType PriceCurrencyType() const final { return _priceCurrencyType; }
  int PriceAmount() const final { return _priceAmount; }
  int PlacedCurrencyAmount() const final { return _placedCurrencyAmount; }
  void PlaceCurrency(int amount) final;

  /// Blocks or unblocks the pad, if there is one.
  void SetUnlocked(bool unlocked);
  void Lock() { SetUnlocked(false); }
  void Unlock() { SetUnlocked(true); }
  bool IsUnlocked() const { return _isUnlocked; }
  /// Null unless it is on offer.
  PurchaseAreaBehaviour* Pad() const { return _pad; }

 protected:
  /// The effect that greets a purchase.
  static constexpr std::string_view kConfetti = "Table Confetti";

  /// Shrinks the pad away, and forgets it.
  void RemovePadWithAnimation();

  Ref<PurchaseAreaBehaviour> _pad;
  int _placedCurrencyAmount = 0;
  bool _isOpened = false;
  bool _isUnlocked = true;

 private:
  std::string _title;
  bool _isPermanentOpened = false;
  CurrencyType _priceCurrencyType = CurrencyType::Money;
  int _priceAmount = 0;
};

}  // namespace paws::clinic
