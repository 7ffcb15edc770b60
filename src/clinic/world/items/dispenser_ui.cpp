/*
 * Turns purchases and rewards into stock and keeps the counters in step with it. Both end in
 * `Restock`, which writes to the items; each item then raises `onStockChanged`, and that event
 * redraws the numbers. The first load takes the same path, so the listeners added in `OnCreated`
 * must be there before `OnStarted` loads. A kind is an index into three parallel arrays, which the
 * frame-by-frame warning check walks as well.
 */
#include "clinic/world/items/dispenser_ui.h"

#include "clinic/world/game/save_controller.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/pop_up_manager.h"
#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr int kRewardAmount = 10;

Ref<DispenserUI> instance;

}  // namespace

void DispenserUI::Describe(Schema<DispenserUI>& schema) {
  schema.Field("items", &DispenserUI::_items).Required();
  schema.Field("noOfItems", &DispenserUI::_noOfItems).Required();
  schema.Operation("PurchaseMixtrue", &DispenserUI::PurchaseMixtrue);
  schema.Operation("PurchasePills", &DispenserUI::PurchasePills);
  schema.Operation("PurchaseInjection", &DispenserUI::PurchaseInjection);
  schema.Operation("PurchaseSoap", &DispenserUI::PurchaseSoap);
  schema.Operation("GetReward", &DispenserUI::GetReward);
}

DispenserUI* DispenserUI::Instance() { return instance; }

void DispenserUI::OnCreated() {
  if (!instance) instance = this;
  // One change redraws all four counters. While `UpdateItems` loads, the early events therefore
  // draw kinds that are not loaded yet; the last event leaves every number right.
  for (Item* item : _items) item->onStockChanged.Add(this, &DispenserUI::UpdateItemCountText);
}

void DispenserUI::OnStarted() { UpdateItems(); }

void DispenserUI::UpdateItems() {
  for (Item* item : _items) item->LoadStock();
}

void DispenserUI::UpdateItemCountText() {
  for (int kind = 0; kind < kKinds; ++kind) {
    _noOfItems.at(kind)->SetNumber(_items.at(kind)->NoOfItems());
  }
}

void DispenserUI::ShopPopUp() {
  // A warning waits until the player has dismissed the one before.
  for (int kind = 0; kind < kKinds; ++kind) {
    if (_hasWarned.at(kind) || _items.at(kind)->NoOfItems() > 0) continue;
    // The flag is still unset here, so this kind is tried again next frame. If pills and soap are
    // both at 0, index 1 is shown first and index 3 waits until that panel is closed.
    if (PopUpManager::Instance().IsPopShowing()) return;
    _hasWarned.at(kind) = true;
    PopUpManager::Instance().ShowPop(kind);
  }
}

void DispenserUI::Purchase(int kind, int price) {
  if (!CurrenciesController::HasAmount(CurrencyType::Money, price)) return;
  // The money and the stock it bought reach the disk in one step.
  SaveController::TieKey(_items.at(kind)->StockKey());
  CurrenciesController::Substract(CurrencyType::Money, price);
  Restock(kind, price);
  SaveController::SaveSoon();
  ShowBought(kind);
}

void DispenserUI::GetReward(int reward) {
  // With `kKinds`, which is 4, no bought panel appears, as it has room for one count and one icon.
  // A value such as -1 or 5 changes nothing.
  if (reward == kKinds) {
    for (int kind = 0; kind < kKinds; ++kind) Restock(kind, kRewardAmount);
  } else if (reward >= 0 && reward < kKinds) {
    Restock(reward, kRewardAmount);
    ShowBought(reward);
  }
}

void DispenserUI::Restock(int kind, int amount) {
  Item& item = *_items.at(kind);
  // Adds to the stored count, not the one in memory, so a reward that arrives before the stock is
  // loaded does not start from 0. The sum is made in 64 bits because 2147483640 + 10 would
  // overflow an `int`.
  item.SetNoOfItems(Saturate(int64_t{item.StoredStock()} + amount));
}

void DispenserUI::ShowBought(int kind) const {
  const Item& item = *_items.at(kind);
  PopUpManager::Instance().ShowBoughtPanel(item.NoOfItems(), item.Icon());
}

void MedicinePanel::Describe(Schema<MedicinePanel>& schema) {
  schema.Field("medicinePanels", &MedicinePanel::_medicinePanels);
  schema.Operation("CloseAllPanels", &MedicinePanel::CloseAllPanels);
}

void MedicinePanel::CloseAllPanels() {
  for (SceneObject* panel : _medicinePanels) panel->SetActive(false);
}

void PurchaseItemsPanel::Describe(Schema<PurchaseItemsPanel>& schema) {
  schema.Operation("UpdateDispensers", &PurchaseItemsPanel::UpdateDispensers);
}

void PurchaseItemsPanel::UpdateDispensers() {
  for (const SceneObject* root : Scenes::Roots()) {
    for (DispenserBuilding* dispenser : root->GetAllInChildren<DispenserBuilding>()) {
      dispenser->UpdateDispenserText();
    }
  }
}

}  // namespace paws::clinic
