/*
 * Shows notices by switching scene objects on and off, so an object's active flag is the sole
 * record of what is showing. Numbers and pictures are filled in before their panel comes up.
 */
#include "clinic/world/items/pop_up_manager.h"

#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

Ref<PopUpManager> instance;

/// Shows an object from the start of its entrance, even if it is showing.
void Replay(SceneObject& notice) {
  // Activating an object that is already active changes nothing, so without this step a second
  // notice would not restart the entrance.
  notice.SetActive(false);
  notice.SetActive(true);
}

}  // namespace

void PopUpManager::Describe(Schema<PopUpManager>& schema) {
  schema.Field("mainPanel", &PopUpManager::_mainPanel).Required();
  schema.Field("panels", &PopUpManager::_panels).Required();
  schema.Field("notEnoughCash", &PopUpManager::_notEnoughCash).Required();
  schema.Field("boughtPanel", &PopUpManager::_boughtPanel).Required();
  schema.Field("noOfItemsBought", &PopUpManager::_noOfItemsBought).Required();
  schema.Field("itemImage", &PopUpManager::_itemImage).Required();
  schema.Operation("HideBoughtPanel", &PopUpManager::HideBoughtPanel);
}

PopUpManager& PopUpManager::Instance() { return *instance; }

void PopUpManager::OnCreated() {
  if (!instance) instance = this;
}

void PopUpManager::ShowPop(int index) {
  // Index 2 switches that panel on and the others off. An index outside a non-empty list throws at
  // the first panel, before anything has changed.
  for (SceneObject* panel : _panels) panel->SetActive(panel == _panels.at(index));
  Replay(*_mainPanel);
}

void PopUpManager::ShowBoughtPanel(int noOfItems, const Sprite& icon) {
  _noOfItemsBought->SetNumber(noOfItems);
  _itemImage->SetSprite(icon);
  Replay(*_boughtPanel);
}

void PopUpManager::HideBoughtPanel() { _boughtPanel->SetActive(false); }

void PopUpManager::ShowNotEnoughCashNotification() { Replay(*_notEnoughCash); }

}  // namespace paws::clinic
