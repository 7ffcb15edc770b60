#pragma once

#include <vector>

#include "clinic/world/level/level_save.h"
#include "clinic/world/purchase/purchase_object.h"

namespace paws::clinic {

class TableBehaviour;
class Zone;

/// A row of tables behind a barrier. Opening one puts the next on offer.
class TableZoneBehaviour final : public Purchasable {
 public:
  static void Describe(Schema<TableZoneBehaviour>& schema);

  int TableZoneID() const { return _tableZoneID; }
  Zone& GetZone() const { return *_zone; }
  const std::vector<Ref<TableBehaviour>>& TableBehaviours() const { return _tableBehaviours; }
  bool IsAllowedAdOpening() const { return _isAllowedAdOpening; }

  void Load(const TableZoneSaveData& save);
  TableZoneSaveData Save() const;
  void Initialise(Zone& zone);

  /// Lays the row's pad, and gives the barrier its purchasable look.
  void ActivatePurchase();
  void ActivatePurchaseWithAnimation();
  void OnPurchaseCompleted() override;

 private:
  void Offer(float barrierDepth);
  void PoseBarrier(float depth);
  void RemoveBarrier();
  void RevealTables();

  int _tableZoneID = 0;
  std::vector<Ref<TableBehaviour>> _tableBehaviours;
  std::vector<Ref<SceneObject>> _environmentObjects;
  Ref<SceneObject> _walkableZone;
  Ref<Transform> _purchaseZoneTransform;
  Ref<SceneObject> _lockObject;
  Ref<SceneObject> _solidLockContainer;
  Ref<SceneObject> _purchaseLockContainer;
  Ref<Transform> _purchaseLeftSideTransform;
  Ref<Transform> _purchaseRightSideTransform;
  /// The depth of the purchasable barrier before it settles.
  float _scaleZSize = 1;
  bool _isAllowedAdOpening = false;
  Ref<TableZoneBehaviour> _nextTableZoneBehaviour;

  Ref<Zone> _zone;
};

}  // namespace paws::clinic
