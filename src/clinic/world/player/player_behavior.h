#pragma once

#include "clinic/world/characters/carrier.h"
#include "platform/content/template.h"

namespace paws {
class ParticleSystem;
}

namespace paws::clinic {

class IPurchaseObject;
class PlayerGraphics;

/// The character that the joystick steers.
class PlayerBehavior final : public Carrier {
 public:
  static void Describe(Schema<PlayerBehavior>& schema);

  /// The current player, or null before there is a level.
  static PlayerBehavior* GetBehavior();
  /// Empties the player's hands.
  static void DropItemsAndAnimals();
  /// Shows "MAX" over the player, at most once a second.
  static void SpawnMaxText();

  void Initialise();
  void Unload();
  /// Puts the player there, whatever lies between.
  void LevelStart(Vec3 position);
  void Warp(const Transform& destination);
  /// Leads a little in the direction of movement.
  Transform& CameraTarget() const { return *_cameraTarget; }

  void SetGraphics(const Template& graphics);
  void SetGraphicsState(bool visible);
  void RecalculateSpeed();
  void RecalculateStrength();

  /// The lowest carried animal of one of those kinds.
  AnimalBehaviour* GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const override;
  /// Leaves the stock to the dispenser.
  const ItemStorageCase* AddItem(ItemType type) override;

  /// Pays the whole price and opens `target`, if the balance allows.
  void ProcessPurchase(IPurchaseObject& target);
  void SetPurchaseObject(const IPurchaseObject& target) { _activePurchaseObject = &target; }
  void ResetPurchaseObject(const IPurchaseObject& target);

  void PlayMoneyPickUpParticle();
  void LeftFootParticle();
  void RightFootParticle();

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnLoadChanged() override;

  void OnUpgrade();
  void Steer(Vec3 direction);
  void Rest();
  void PlayStepParticle(const Transform& foot);
  void CountPurchase() const;

  Template _playerGraphicsTemplate;
  float _cameraOffset = 2;
  float _cameraOffsetSpeed = 1.5F;
  float _cameraOffsetResetSpeed = 1.5F;
  float _cameraOffsetResetDelay = 1;  ///< seconds
  Ref<ParticleSystem> _moneyParticleSystem;
  Ref<ParticleSystem> _moneyPickUpParticleSystem;
  Ref<ParticleSystem> _stepParticleSystem;

  Ref<PlayerGraphics> _playerGraphics;
  bool _isRunning = false;
  float _speed = 0;
  float _maxSpeed = 0;
  float _acceleration = 0;

  Ref<Transform> _cameraTarget;
  Vec3 _cameraCurrentOffset{0};
  double _cameraResetTime = 0;

  const IPurchaseObject* _activePurchaseObject = nullptr;  ///< Only ever compared.
  int _room = 0;                                           ///< 0 outside both later rooms.
  double _nextMaxTextTime = 0;
};

/// The player, if that is whose body this is.
PlayerBehavior* AsPlayer(const Collider& body);

}  // namespace paws::clinic
