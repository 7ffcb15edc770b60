/*
 * Serves a player in timed cycles: the indicator runs, HandOut gives one item, and a short pause
 * leads back to Serve. The loop ends when the player leaves, the dispenser is locked, the stock
 * runs out or the player's hands are full. A change of stock or an unlocking starts it again
 * through Resume. Nurses bypass the cycle and use PickItem.
 */
#include "clinic/world/items/dispenser_building.h"

#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/zones/waiting_indicator_behaviour.h"
#include "platform/content/schema.h"
#include "platform/render/world/sprite_renderer.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr float kCyclePause = 0.1F;
constexpr Vec3 kFlapOpen{-98, 0, 0};
constexpr float kFlapPause = 0.1F;

}  // namespace

void DispenserBuilding::Describe(Schema<DispenserBuilding>& schema) {
  using Self = DispenserBuilding;
  schema.Field("itemType", &Self::_itemType).Required();
  schema.Field("itemAmountTexts", &Self::_itemAmountTexts);
  schema.Field("waitingIndicatorBehaviour", &Self::_waitingIndicatorBehaviour).Required();
  schema.Field("interactableZoneBehaviour", &Self::_interactableZoneBehaviour).Required();
  schema.Field("graphicsSceneObject", &Self::_graphicsSceneObject).Required();
  // Optional, so SetUnlockState checks it before use.
  schema.Field("lockSceneObject", &Self::_lockSceneObject);
  schema.Field("rotateTransform", &Self::_rotateTransform).Required();
  schema.Field("iconSpriteRenderer", &Self::_iconSpriteRenderer).Required();
  schema.Field("openTime", &Self::_openTime).AtLeast(0);
  schema.Field("openEasing", &Self::_openEasing);
  schema.Field("closeTime", &Self::_closeTime).AtLeast(0);
  schema.Field("closeEasing", &Self::_closeEasing);
}

void DispenserBuilding::Initialise() {
  // Comes first, because the icon, the text and any serving below read the item.
  _item = &ItemController::RequireItem(_itemType);
  _item->onStockChanged.Add(this, &DispenserBuilding::OnStockChanged);
  _interactableZoneBehaviour->Initialise(this);
  _waitingIndicatorBehaviour->Object().SetActive(false);
  _iconSpriteRenderer->SetSprite(_item->Icon());
  UpdateDispenserText();
  // SetUnlockState shows the graphics but does not hide them, so a dispenser that starts out
  // locked is hidden here.
  _graphicsSceneObject->SetActive(_isUnlocked);
  SetUnlockState(_isUnlocked);
}

void DispenserBuilding::SetUnlockState(bool unlocked) {
  _isUnlocked = unlocked;
  if (_lockSceneObject) _lockSceneObject->SetActive(!unlocked);
  if (unlocked) {
    _graphicsSceneObject->SetActive(true);
    // A player may already be standing in the zone when the lock opens, and is served without
    // having to step out and in again.
    Resume();
  } else {
    StopServing();
  }
}

void DispenserBuilding::OnZoneEnter(PlayerBehavior& player) {
  _playerBehavior = &player;
  Serve();
}

void DispenserBuilding::OnZoneExit(PlayerBehavior& /*player*/) {
  _playerBehavior = nullptr;
  // HandOut uses the player without a null check, so the indicator must not finish once the player
  // has left.
  StopServing();
}

void DispenserBuilding::OnStockChanged() {
  UpdateDispenserText();
  Resume();
}

void DispenserBuilding::Resume() {
  // Both halves of a cycle count as serving: the indicator's run and the pause after it. Looking
  // at one alone would let a change of stock start a second cycle during the other.
  const bool isServing = _waitingIndicatorBehaviour->IsActive() || _nextCycle.IsActive();
  if (!isServing && _playerBehavior && _playerBehavior->HasFreeSpace()) Serve();
}

// Runs on entering and after each pause. With room for two and enough stock, a player gets an
// item, a second item, and then the text once, since full hands book no further cycle.
void DispenserBuilding::Serve() {
  if (!_isUnlocked || !_playerBehavior) return;
  if (_playerBehavior->HasFreeSpace()) {
    EnableDispenser();
  } else {
    PlayerBehavior::SpawnMaxText();
  }
}

void DispenserBuilding::StopServing() {
  _nextCycle.Kill();
  if (_waitingIndicatorBehaviour->IsActive()) _waitingIndicatorBehaviour->Disable();
}

void DispenserBuilding::EnableDispenser() {
  // An empty stock ends the loop without a timer. OnStockChanged picks it up when items arrive.
  if (_item->NoOfItems() <= 0) return;
  _waitingIndicatorBehaviour->Object().SetActive(true);
  _waitingIndicatorBehaviour->Initialise(LevelController::ItemPickUpDuration(),
                                         {this, &DispenserBuilding::HandOut});
}

// Free space is tested before TakeOne, so full hands cost the stock nothing. When either test
// fails, the pause is already booked, and Serve then decides whether to go on, show the text or
// stop.
void DispenserBuilding::HandOut() {
  // First, so that the change of stock below does not start a cycle of its own.
  _nextCycle = Tween::After(this, kCyclePause, &DispenserBuilding::Serve);
  // Meanwhile a neighbour may have filled the player's hands, or a nurse taken the last one.
  if (!_playerBehavior->HasFreeSpace() || !_item->TakeOne()) return;
  PlayOpenAnimation();
  _playerBehavior->AddItem(_itemType);
}

// Touches neither the stock nor the cycle and does not ask for free space, so the caller has to
// settle both beforehand.
void DispenserBuilding::PickItem(IItemCarrying& carrier) {
  if (!_isUnlocked) return;
  PlayOpenAnimation();
  carrier.AddItem(_itemType);
}

void DispenserBuilding::PlayOpenAnimation() {
  _swing.Kill();
  // An interrupted swing leaves the flap half open. Resetting it makes each swing start from the
  // closed position.
  _rotateTransform->SetLocalRotation(kNoRotation);
  _swing = Tween::Rotate(_rotateTransform, kFlapOpen, _openTime).Ease(_openEasing);
  _swing.Then(this, [this] {
    // The closing half takes over the same handle, so one Kill stops the swing in either half.
    // With 0.3 seconds to open and 0.2 to close, the whole swing lasts 0.6, pause included.
    _swing =
        Tween::Rotate(_rotateTransform, Vec3(0), _closeTime).Ease(_closeEasing).Delay(kFlapPause);
  });
}

void DispenserBuilding::UpdateDispenserText() {
  // The method is public and may be called before Initialise has looked the item up.
  if (_item == nullptr) return;
  for (Text* text : _itemAmountTexts) text->SetNumber(_item->NoOfItems());
}

}  // namespace paws::clinic
