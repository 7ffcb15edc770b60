/*
 * Takes a row of tables from a closed barrier, through an offer with a purchase pad, to open
 * floor. Initialise either opens an available row at once and offers the next one, or leaves the
 * row shut until the row before it calls one of the ActivatePurchase methods. Payment arrives at
 * OnPurchaseCompleted, which folds the barrier away and ends in RevealTables. That last step uses
 * the zone that Initialise stored, so Initialise has to come before any purchase.
 */
#include "clinic/world/tables/table_zone_behaviour.h"

#include <algorithm>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/navigation/nav_mesh_controller.h"

namespace paws::clinic {
namespace {

constexpr Vec2 kPadSize{115, 90};
// Both ways of offering the row end at this depth, and the closing animation starts from it.
constexpr float kBarrierDepth = 0.7F;
constexpr float kSettleDelay = 0.2F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kSidesSeconds = 0.14F;
constexpr float kBarrierSeconds = 0.2F;
constexpr float kTableInterval = 0.06F;
constexpr float kDecorationSeconds = 0.4F;

}  // namespace

void TableZoneBehaviour::Describe(Schema<TableZoneBehaviour>& schema) {
  using Self = TableZoneBehaviour;
  schema.Extends<Purchasable>();
  schema.Field("tableZoneID", &Self::_tableZoneID);
  schema.Field("tableBehaviours", &Self::_tableBehaviours);
  schema.Field("environmentObjects", &Self::_environmentObjects);
  schema.Field("walkableZone", &Self::_walkableZone).Required();
  schema.Field("purchaseZoneTransform", &Self::_purchaseZoneTransform).Required();
  schema.Field("lockObject", &Self::_lockObject).Required();
  schema.Field("solidLockContainer", &Self::_solidLockContainer).Required();
  schema.Field("purchaseLockContainer", &Self::_purchaseLockContainer).Required();
  schema.Field("purchaseLeftSideTransform", &Self::_purchaseLeftSideTransform).Required();
  schema.Field("purchaseRightSideTransform", &Self::_purchaseRightSideTransform).Required();
  schema.Field("scaleZSize", &Self::_scaleZSize).AtLeast(0);
  schema.Field("isAllowedAdOpening", &Self::_isAllowedAdOpening);
  schema.Field("nextTableZoneBehaviour", &Self::_nextTableZoneBehaviour);
}

void TableZoneBehaviour::Load(const TableZoneSaveData& save) {
  _isOpened = save.isOpened;
  _placedCurrencyAmount = save.placedCurrencyAmount;
  if (!IsAvailable()) return;  // Nobody can have bought a table behind the barrier.
  // Tables are matched by position. With three saved tables and four in the row, the first three
  // load and the fourth keeps its defaults; reordering the row would give saved states to other
  // tables.
  const size_t count = std::min(save.tablesSaveData.size(), _tableBehaviours.size());
  for (size_t i = 0; i < count; ++i) _tableBehaviours[i]->Load(save.tablesSaveData[i]);
}

TableZoneSaveData TableZoneBehaviour::Save() const {
  TableZoneSaveData save{_tableZoneID, _placedCurrencyAmount, _isOpened, {}};
  // Tables behind the barrier are written too, which keeps the positions that Load relies on.
  for (const TableBehaviour* table : _tableBehaviours) save.tablesSaveData.push_back(table->Save());
  return save;
}

void TableZoneBehaviour::Initialise(Zone& zone) {
  // Stored before the early return, because a row bought later hands this zone to its tables.
  _zone = &zone;
  _isUnlocked = true;
  if (!IsAvailable()) return;
  RemoveBarrier();
  for (TableBehaviour* table : _tableBehaviours) table->Initialise(zone, false);
  // A next row that is already bought returns at once from this call.
  if (_nextTableZoneBehaviour) _nextTableZoneBehaviour->ActivatePurchase();
  for (SceneObject* decoration : _environmentObjects) decoration->SetActive(true);
}

void TableZoneBehaviour::ActivatePurchase() {
  if (_isOpened) return;
  if (IsPermanentOpened()) {
    // A permanently open row gets no pad; only its barrier goes and its floor is switched on.
    RemoveBarrier();
    // Before play begins there is no mesh, and baking one would start the world.
    if (NavMeshController::IsReady()) NavMeshController::Bake();
    return;
  }
  Offer(kBarrierDepth);
  _pad->Enable();
}

void TableZoneBehaviour::ActivatePurchaseWithAnimation() {
  if (IsAvailable()) return;
  Offer(_scaleZSize);
  _pad->EnableWithAnimation();
  // The barrier appears at _scaleZSize, by default 1, holds for 0.2 seconds and then shrinks to
  // 0.7 in 0.1, so it rests 0.3 seconds after the offer.
  Tween::Scale(&_purchaseLockContainer->GetTransform(), {1, 1, kBarrierDepth}, kSettleSeconds)
      .Delay(kSettleDelay);
}

void TableZoneBehaviour::Offer(float barrierDepth) {
  // Only one pad is kept, so an earlier one is disabled before its reference is overwritten.
  if (_pad) _pad->Disable();
  _pad = &LevelController::CreateTableAreaPurchaseZone(_purchaseZoneTransform->Position());
  _pad->TransformInitialise(kPadSize);
  _pad->Initialise(*this, false, _isAllowedAdOpening);
  _lockObject->SetActive(true);
  _purchaseLockContainer->SetActive(true);
  _solidLockContainer->SetActive(false);
  PoseBarrier(barrierDepth);
}

void TableZoneBehaviour::PoseBarrier(float depth) {
  _purchaseLockContainer->GetTransform().SetLocalScale({1, 1, depth});
  _purchaseLeftSideTransform->SetLocalScale(1.0F);
  // The right side is the left one mirrored, hence -1 across.
  _purchaseRightSideTransform->SetLocalScale({-1, 1, 1});
}

void TableZoneBehaviour::RemoveBarrier() {
  _lockObject->SetActive(false);
  _walkableZone->SetActive(true);
}

void TableZoneBehaviour::OnPurchaseCompleted() {
  // A repeated call must not offer the next row or play the opening again.
  if (_isOpened) return;
  _isOpened = true;
  SaveController::MarkAsSaveIsRequired();
  if (_nextTableZoneBehaviour) _nextTableZoneBehaviour->ActivatePurchaseWithAnimation();

  // The tweens below run from the current scale, so this fixes their start: depth 0.7, sides at
  // full width.
  PoseBarrier(kBarrierDepth);
  for (const Ref<Transform>& side : {_purchaseLeftSideTransform, _purchaseRightSideTransform}) {
    Tween::Scale(side, {0, 1, 1}, kSidesSeconds).Ease(Easing::CubicIn);
  }
  // The sides are flat after 0.14 seconds and the depth reaches zero at 0.2, so the tables appear
  // only once nothing of the barrier is left to see.
  Tween::Scale(&_purchaseLockContainer->GetTransform(), {1, 1, 0}, kBarrierSeconds)
      .Ease(Easing::QuadOut)
      .Then(this, &TableZoneBehaviour::RevealTables);

  RemovePadWithAnimation();
  TutorialController::OnTableZoneUnlocked(*this);
}

void TableZoneBehaviour::RevealTables() {
  RemoveBarrier();
  float delay = 0;
  for (const Ref<TableBehaviour>& table : _tableBehaviours) {
    delay += kTableInterval;
    // Three tables start at 0.06, 0.12 and 0.18 seconds. The lambda holds its own copy of the
    // table reference, since it runs after the loop has ended.
    Tween::After(this, delay, [this, table] { table->Initialise(*_zone, true); });
  }
  for (SceneObject* decoration : _environmentObjects) {
    Transform& transform = decoration->GetTransform();
    // Read before the scale is zeroed, so that each decoration grows back to its own size: one set
    // to 1.5 goes from 0 to 1.5.
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(0.0F);
    decoration->SetActive(true);
    Tween::Scale(&transform, scale, kDecorationSeconds).Ease(Easing::BackOut);
  }
  // Has to follow RemoveBarrier, which switches on the walkable floor that the mesh should take
  // in.
  NavMeshController::Bake();
}

}  // namespace paws::clinic
