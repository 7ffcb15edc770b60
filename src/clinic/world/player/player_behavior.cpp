/*
 * Moves the player by the joystick, carries the load and pays for purchases. Each frame either
 * steers or rests, then places a separate camera target at the player's position plus a drifting
 * offset. Speed and carrying limits are copied from the current upgrade stages at the start and
 * again on each upgrade. Room volumes set the index under which a purchase is counted. Initialise
 * makes this the current player, which the static helpers act on; before that they do nothing.
 */
#include "clinic/world/player/player_behavior.h"

#include <algorithm>
#include <array>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/effects/floating_text_controller.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/physics_helper.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/player/player_graphics.h"
#include "clinic/world/purchase/purchase_object.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/particles/particle_system.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"

namespace paws::clinic {
namespace {

// Compared with the squared length of the input, which saves a square root. A push of 0.3 gives
// 0.09 and rests; one of 0.4 gives 0.16 and steers.
constexpr float kDeadZoneSquared = 0.1F;
// The share of the remaining turn taken in each frame: 90 degrees away, the first frame turns 18
// and leaves 72.
constexpr float kTurnPerFrame = 0.2F;
constexpr float kItemGrowSeconds = 0.1F;
constexpr float kDustBehindFoot = 0.4F;
constexpr double kMaxTextInterval = 1;
constexpr Vec3 kMaxTextOffset{0, 9, -1};

Ref<PlayerBehavior> currentPlayer;

/// 0 for anything but the volume of a later room.
int RoomOf(const Collider& volume) {
  if (volume.HasTag("Room_1")) return 1;
  return volume.HasTag("Room_2") ? 2 : 0;
}

/// Puts every room's count of purchases in the store, even one of 0. The purchase's write of the
/// clinic's save takes them to disk.
void SaveValue() {
  for (const std::string_view key : CounterKeys::kTablesBought) Prefs::AddInt(key, 0);
}

}  // namespace

void PlayerBehavior::Describe(Schema<PlayerBehavior>& schema) {
  schema.Field("playerGraphicsTemplate", &PlayerBehavior::_playerGraphicsTemplate).Required();
  schema.Field("cameraOffset", &PlayerBehavior::_cameraOffset).AtLeast(0);
  schema.Field("cameraOffsetSpeed", &PlayerBehavior::_cameraOffsetSpeed).AtLeast(0);
  schema.Field("cameraOffsetResetSpeed", &PlayerBehavior::_cameraOffsetResetSpeed).AtLeast(0);
  schema.Field("cameraOffsetResetDelay", &PlayerBehavior::_cameraOffsetResetDelay).AtLeast(0);
  schema.Field("moneyParticleSystem", &PlayerBehavior::_moneyParticleSystem);
  schema.Field("moneyPickUpParticleSystem", &PlayerBehavior::_moneyPickUpParticleSystem).Required();
  schema.Field("stepParticleSystem", &PlayerBehavior::_stepParticleSystem).Required();
}

PlayerBehavior* PlayerBehavior::GetBehavior() { return currentPlayer; }

// The camera target is an object of its own, so Unload has to destroy it separately. OnUpgrade is
// called once by hand because the event reports only later upgrades, and the speeds and limits
// would stay unset until then.
void PlayerBehavior::Initialise() {
  currentPlayer = this;
  _cameraTarget = &SceneObject::Create("[CameraTarget]", Object().GetScene()).GetTransform();
  _cameraTarget->SetPosition(Position());
  UpgradesEventsHandler::OnUpgraded.Add(this, &PlayerBehavior::OnUpgrade);
  SetGraphics(_playerGraphicsTemplate);
  OnUpgrade();
  // Enabled from the navigation controller's callback rather than directly, because an agent needs
  // a mesh to stand on.
  NavMeshController::InvokeOrSubscribe({this, [this] { Agent().SetEnabled(true); }});
}

void PlayerBehavior::Unload() {
  SetEnabled(false);
  // The load is put away while the player's object still exists; destroying that object comes
  // last.
  PutLoadAway();
  _cameraTarget->Object().Destroy();
  Object().Destroy();
}

// Moves the camera target in the same call, with its present offset, so that it does not stay at
// the old place until the next update.
void PlayerBehavior::LevelStart(Vec3 position) {
  Agent().Warp(position);
  _cameraTarget->SetPosition(Position() + _cameraCurrentOffset);
}

void PlayerBehavior::Warp(const Transform& destination) {
  LevelStart(destination.Position());
  GetTransform().SetRotation(destination.Rotation());
}

// Swaps the model, also in the middle of a run or with full hands. The animator and the carrying
// container belong to the model, so both are fetched anew, the running flag is set again, and the
// load is regrouped only after the new container is known.
void PlayerBehavior::SetGraphics(const Template& graphics) {
  if (_playerGraphics) _playerGraphics->Object().Destroy();
  _playerGraphics = &graphics.Instantiate<PlayerGraphics>(&Object());
  _playerGraphics->Inititalise(*this);
  _animator = &_playerGraphics->Object().Require<Animator>();
  _animator->SetBool("Run", _isRunning);
  _carryingContainer = &_playerGraphics->StorageTransform();
  RegroupAnimals();
  RegroupItems();
  if (IsCarrying()) EnableHands(0);
}

void PlayerBehavior::SetGraphicsState(bool visible) {
  _playerGraphics->Object().SetActive(visible);
}

void PlayerBehavior::OnUpgrade() {
  RecalculateSpeed();
  RecalculateStrength();
}

void PlayerBehavior::RecalculateSpeed() {
  const MovementSpeedStage& stage =
      UpgradesController::GetUpgrade<MovementSpeedUpgrade>(UpgradeType::PlayerMovementSpeed)
          .GetCurrentStage();
  // Kept here as well as given to the agent, because Steer works out its own speed from both
  // values.
  _maxSpeed = stage.playerMovementSpeed;
  _acceleration = stage.playerAcceleration;
  Agent().SetSpeed(_maxSpeed);
  Agent().SetAcceleration(_acceleration);
}

void PlayerBehavior::RecalculateStrength() {
  const CharacterStrengthUpgradeStage& stage =
      UpgradesController::GetUpgrade<CharacterStrengthUpgrade>(UpgradeType::PlayerStrength)
          .GetCurrentStage();
  _maxItemsAmount = stage.itemsCapacity;
  _maxAnimalsAmount = stage.animalsCapacity;
}

void PlayerBehavior::OnUpdate() {
  const Joystick& joystick = UIController::GamePage().GetJoystick();
  const Vec2 input = joystick.Input();
  if (joystick.IsTouched() && glm::dot(input, input) > kDeadZoneSquared) {
    Steer({input.x, 0, input.y});
  } else {
    Rest();
  }
  // Comes after the movement, so the target follows this frame's position and offset.
  _cameraTarget->SetPosition(Position() + _cameraCurrentOffset);
}

void PlayerBehavior::Steer(Vec3 direction) {
  if (!_isRunning) {
    _isRunning = true;
    _animator->SetBool("Run", true);
    // Each run builds up from a standstill, even if the last one ended at full speed.
    _speed = 0;
  }
  const float seconds = Time::Delta();
  // At full push, with a top speed of 6 and an acceleration of 12, a frame of 0.05 seconds adds
  // 0.6, so top speed takes ten frames.
  _speed = MoveTowards(_speed, glm::length(direction) * _maxSpeed, _acceleration * seconds);
  Agent().Move(direction * seconds * _speed);
  _animator->SetFloat("Movement Multiplier", _speed / _maxSpeed);

  // The dead zone in OnUpdate keeps a zero vector away from here; normalising one would give no
  // valid heading.
  const Vec3 heading = glm::normalize(direction);
  GetTransform().SetRotation(
      glm::slerp(GetTransform().Rotation(), LookRotation(heading), kTurnPerFrame));

  // Each axis moves only as far as the heading lies along it. Heading along x with an offset limit
  // of 2, a speed of 1.5 and a frame of 0.1 seconds, x goes from 0 to 0.3, while an offset left on
  // z stays as it was.
  const Vec3 toGoal = heading * _cameraOffset - _cameraCurrentOffset;
  _cameraCurrentOffset += toGoal * glm::abs(heading) * _cameraOffsetSpeed * seconds;
  // A long frame could carry the step past its goal; this holds each axis within the limit. The
  // bounds are in order only because the schema keeps `_cameraOffset` from being negative.
  _cameraCurrentOffset = glm::clamp(_cameraCurrentOffset, -_cameraOffset, _cameraOffset);
  // Pushed forward on every steering frame, so the delay counts from the last one.
  _cameraResetTime = Time::Now() + _cameraOffsetResetDelay;
}

void PlayerBehavior::Rest() {
  if (_isRunning) {
    _isRunning = false;
    _animator->SetBool("Run", false);
  }
  if (Time::Now() < _cameraResetTime) return;
  // At speed 1.5 a frame of 0.1 seconds keeps 85% of the offset. Without the cap, a frame of one
  // second would multiply by -0.5 and throw the camera to the other side.
  _cameraCurrentOffset *= 1 - std::min(1.0F, _cameraOffsetResetSpeed * Time::Delta());
}

AnimalBehaviour* PlayerBehavior::GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const {
  for (const AnimalStorageCase& storage : Animals()) {
    if (storage.animalBehaviour->IsOneOf(allowedAnimalTypes)) return storage.animalBehaviour;
  }
  return nullptr;
}

const ItemStorageCase* PlayerBehavior::AddItem(ItemType type) {
  Item* item = ItemController::GetItem(type);
  if (item == nullptr) return nullptr;
  const ItemStorageCase& storage = StackItem(*item, kItemGrowSeconds);
  TutorialController::OnItemPicked(*item);
  return &storage;
}

void PlayerBehavior::OnLoadChanged() { UIController::GamePage().SetDropButtonState(false); }

void PlayerBehavior::DropItemsAndAnimals() {
  if (!currentPlayer) return;
  currentPlayer->RemoveItems(true);
  currentPlayer->DropAnimals(true);
}

void PlayerBehavior::SpawnMaxText() {
  if (!currentPlayer || Time::Now() < currentPlayer->_nextMaxTextTime) return;
  currentPlayer->_nextMaxTextTime = Time::Now() + kMaxTextInterval;
  FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, "MAX",
                                            currentPlayer->Position() + kMaxTextOffset);
}

// Does nothing for a target that is open already, so a second call cannot charge twice. The price
// is taken before OnPurchaseCompleted, so nothing the target does on opening can alter the charge.
void PlayerBehavior::ProcessPurchase(IPurchaseObject& target) {
  const CurrencyType currency = target.PriceCurrencyType();
  if (target.IsOpened() || !CurrenciesController::HasAmount(currency, target.PriceAmount())) return;
  CountPurchase();
  CurrenciesController::Substract(currency, target.PriceAmount());
  target.OnPurchaseCompleted();
  // What was bought, its price and its count reach the disk in one step.
  SaveController::SaveSoon();
  ResetPurchaseObject(target);
}

// `_room` is the index, so the table of keys needs entries for 0, 1 and 2. A purchase in room 2
// adds 1 to entry 2, and SaveValue then adds 0 to each entry.
void PlayerBehavior::CountPurchase() const {
  SaveController::TieKey(CounterKeys::kTablesBought.at(_room));
  Prefs::AddInt(CounterKeys::kTablesBought.at(_room), 1);
  SaveValue();
}

void PlayerBehavior::ResetPurchaseObject(const IPurchaseObject& target) {
  // Leaves everything alone when another target has become the active one meanwhile.
  if (_activePurchaseObject != &target) return;
  _activePurchaseObject = nullptr;
  if (_moneyParticleSystem) _moneyParticleSystem->Stop();
}

void PlayerBehavior::OnTriggerEnter(Collider& other) {
  if (RoomOf(other) == 0) return;
  _room = RoomOf(other);
  Log::Info("In Room {}", _room);
}

void PlayerBehavior::OnTriggerExit(Collider& other) {
  if (RoomOf(other) == 0) return;
  // Volumes may overlap: entering room 2 before leaving room 1 sets 2, and the late exit from 1
  // must not reset it to 0.
  if (_room == RoomOf(other)) _room = 0;
  Log::Info("In Room {}", RoomOf(other));
}

void PlayerBehavior::PlayMoneyPickUpParticle() { _moneyPickUpParticleSystem->Play(); }

void PlayerBehavior::LeftFootParticle() { PlayStepParticle(_playerGraphics->LeftFoot()); }

void PlayerBehavior::RightFootParticle() { PlayStepParticle(_playerGraphics->RightFoot()); }

void PlayerBehavior::PlayStepParticle(const Transform& foot) {
  // A step event that arrives after the player has stopped raises no dust.
  if (!_isRunning) return;
  _stepParticleSystem->GetTransform().SetPosition(foot.Position() -
                                                  GetTransform().Forward() * kDustBehindFoot);
  _stepParticleSystem->Play();
}

// The tag is tested first, so the component is looked up only on a body that has it. Trigger
// handlers rely on null to ignore other bodies.
PlayerBehavior* AsPlayer(const Collider& body) {
  return body.HasTag(PhysicsHelper::kTagPlayer) ? body.Get<PlayerBehavior>() : nullptr;
}

}  // namespace paws::clinic
