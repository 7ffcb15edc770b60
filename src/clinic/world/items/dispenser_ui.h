#pragma once

#include <array>
#include <vector>

#include "clinic/world/items/item.h"
#include "platform/scene/component.h"

namespace paws {
class Text;
}  // namespace paws

namespace paws::clinic {

/// The medicine shop: loads the stock at start-up, shows it, sells more and warns once about each
/// kind that runs out. Its object stays active; only its panel hides.
class DispenserUI final : public Component {
 public:
  /// Every list here is in the order mixture, pill, injection, soap.
  static constexpr int kKinds = 4;
  static void Describe(Schema<DispenserUI>& schema);
  static DispenserUI* Instance();

  void UpdateItems();
  void UpdateItemCountText();
  /// Warns of the first kind that has run out unannounced; every frame does this.
  void ShopPopUp();

  // Each buys as many as it costs; nothing happens without the money.
  void PurchaseMixtrue(int price) { Purchase(0, price); }
  void PurchasePills(int price) { Purchase(1, price); }
  void PurchaseInjection(int price) { Purchase(2, price); }
  void PurchaseSoap(int price) { Purchase(3, price); }
  /// Ten more of the kind with that index, or with `kKinds` of every kind.
  void GetReward(int reward);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override { ShopPopUp(); }
  void Purchase(int kind, int price);
  void Restock(int kind, int amount);
  void ShowBought(int kind) const;

  std::array<Item*, kKinds> _items{};
  std::array<Ref<Text>, kKinds> _noOfItems;
  std::array<bool, kKinds> _hasWarned{};
};

class MedicinePanel final : public Component {
 public:
  static void Describe(Schema<MedicinePanel>& schema);

  void CloseAllPanels();

 private:
  std::vector<Ref<SceneObject>> _medicinePanels;
};

class PurchaseItemsPanel final : public Component {
 public:
  static void Describe(Schema<PurchaseItemsPanel>& schema);

  /// Redraws the stock on every dispenser of the loaded scenes.
  static void UpdateDispensers();
};

}  // namespace paws::clinic
