/*
 * Runs the piles of money in the rooms, from earning to pick-up. Payments raise a stack's amount
 * through Lay, a routine adds bills to match, and OnUpdate collects the pile while the player
 * stands in the zone. A room's saved state sits in savedStacks until its stack is initialised,
 * then the live stack carries it, and Save writes both groups. Puzzle pay takes a detour through a
 * preference key and is laid from OnUpdate.
 */
#include "clinic/world/money/money_stack_behaviour.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/effects/floating_text_controller.h"
#include "clinic/world/level/physics_helper.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/reversed.h"
#include "platform/storage/prefs.h"
#include "shell/audio/audio_manager.h"
#include "shell/puzzle_progress.h"

namespace paws::clinic {
namespace {

constexpr Vec3 kBillSize{1, 1.5F, 1};
constexpr float kBillGrowSeconds = 0.3F;
constexpr float kSpawnDelay = 0.05F;
constexpr Vec3 kTextOffset{0, 6, 2};

// Each collected bill flies and shrinks at a pace of its own.
constexpr float kShortestShrink = 0.6F;  // seconds
constexpr float kLongestShrink = 1.4F;
constexpr float kShortestFlight = 0.4F;
constexpr float kLongestFlight = 1;
constexpr int kLowestArc = 5;
constexpr int kHighestArc = 9;

/// The stacks of the rooms that are open.
std::vector<Ref<MoneyStackBehaviour>> liveStacks;
/// What the save holds for the stacks of rooms that have not opened yet.
std::map<int, MoneyStackSaveData> savedStacks;

}  // namespace

void MoneyStackSaveData::Fields(RecordFields& field) {
  field("zoneId", zoneId);
  field("amount", amount);
  field("puzzlePayTaken", puzzlePayTaken);
}

void MoneyStacksSave::Fields(RecordFields& field) { field("stacks", stacks); }

void MoneyStacksSaveController::Load(const SavedRecord* saveObject) {
  // Cleared before the null check, so loading without a record leaves nothing from an earlier
  // load.
  savedStacks.clear();
  if (saveObject == nullptr) return;
  const auto save = saveObject->As<MoneyStacksSave>();
  for (const MoneyStackSaveData& stack : save.stacks) {
    // Entries with neither value are dropped, since a new stack starts from the same zeros.
    if (stack.amount > 0 || stack.puzzlePayTaken != 0) savedStacks[stack.zoneId] = stack;
  }
}

SavedRecord MoneyStacksSaveController::Save() const {
  MoneyStacksSave save;
  for (const auto& [zoneId, stack] : savedStacks) save.stacks.push_back(stack);
  for (const Ref<MoneyStackBehaviour>& stack : liveStacks) {
    if (stack && stack->_zoneId) {
      save.stacks.push_back({*stack->_zoneId, stack->_collectedMoney, stack->_puzzlePayTaken});
    }
  }
  return SavedRecord(save);
}

void MoneyStackBehaviour::Describe(Schema<MoneyStackBehaviour>& schema) {
  schema.Field("moneyTemplate", &MoneyStackBehaviour::_moneyPool).Required();
  schema.Field("stackElementsHolders", &MoneyStackBehaviour::_stackElementsHolders).Required();
  schema.Field("layers", &MoneyStackBehaviour::_layers).AtLeast(1);
  schema.Field("layerHeight", &MoneyStackBehaviour::_layerHeight).AtLeast(0);
}

void MoneyStackBehaviour::Initialise(int zoneId) {
  _moneyPool.SetHome(Object());
  // A second call stops here; going on would list the stack twice and so save its room twice.
  if (_zoneId) return;
  _zoneId = zoneId;
  _puzzlePayKey = fmt::format("{}{}", kPuzzlePayKey, zoneId);
  _isPuzzlePayDue = true;  // a pay whose level was written before the last quit or kill
  liveStacks.emplace_back(this);
  if (const auto saved = savedStacks.find(zoneId); saved != savedStacks.end()) {
    // Copied because the erase invalidates the iterator. The entry must go, or Save would write
    // this room from both the map and the live stack.
    const MoneyStackSaveData stack = saved->second;
    savedStacks.erase(saved);
    // Restored before any pay is taken; otherwise the key's whole total would count as owed and be
    // laid again.
    _puzzlePayTaken = stack.puzzlePayTaken;
    // Lay is used instead of AddMoney because it also counts the money while the object is
    // inactive, and this amount came from the save anyway.
    Lay(stack.amount);
  }
}

void MoneyStackBehaviour::OnDestroyed() {
  std::erase_if(liveStacks, [this](const Ref<MoneyStackBehaviour>& stack) {
    return !stack || stack.Get() == this;
  });
}

void MoneyStackBehaviour::AddMoney(int amount) {
  if (!Object().ActiveInHierarchy() || amount <= 0) return;
  Lay(amount);
  // Earned, and waiting: it must outlast a quit or a kill.
  SaveController::SaveSoon();
}

void MoneyStackBehaviour::AddPuzzlePay(int amount) {
  if (!Object().ActiveInHierarchy() || amount <= 0 || !_zoneId) return;
  shell::PuzzleProgress::TieToPuzzle(_puzzlePayKey);
  Prefs::AddInt(_puzzlePayKey, amount);
  _isPuzzlePayDue = true;
}

void MoneyStackBehaviour::TakePuzzlePay() {
  // Until the puzzle's step is written, its key may still be ahead of the disk.
  if (!_isPuzzlePayDue || Prefs::IsWaitingFor(merge::IGameSaveService::kPartner)) return;
  _isPuzzlePayDue = false;
  const int paid = Prefs::GetInt(_puzzlePayKey);
  if (paid == _puzzlePayTaken) return;
  // The key holds a running total, so only the growth is owed: a total of 30 with 20 taken lays
  // 10. If the key was lost and reads 0, the result is -20; nothing is laid and the count restarts
  // from 0.
  const int64_t owed = int64_t{paid} - _puzzlePayTaken;
  _puzzlePayTaken = paid;  // the key may also have been lost, and counts from 0 again
  if (owed > 0) Lay(Saturate(owed));
  SaveController::SaveSoon();
}

void MoneyStackBehaviour::Lay(int amount) {
  _collectedMoney = Saturate(int64_t{_collectedMoney} + amount);
  // A running routine rereads the amount before each bill, so it picks up this money without a
  // second one being started.
  if (!_spawning.IsRunning() && Object().ActiveInHierarchy())
    _spawning = StartRoutine(SpawnBills());
}

Routine MoneyStackBehaviour::SpawnBills() {
  const int perLayer = static_cast<int>(_stackElementsHolders.size());
  // One bill stands for kMoneyForStack units, up to the places available: 23 units with 4 holders
  // and 3 layers show min(4, 12) = 4 bills. The rest still counts in the amount. With no holders
  // the limit is 0, so the division by perLayer below is not reached.
  while (ShownBills() < std::min(_collectedMoney / kMoneyForStack, perLayer * _layers)) {
    const Transform& holder = *_stackElementsHolders[ShownBills() % perLayer];
    // With 4 holders, the sixth bill has index 5 and goes to holder 1 on layer 1.
    const int layer = ShownBills() / perLayer;
    Transform& bill = _moneyPool.Get().GetTransform();
    bill.SetPosition(holder.Position() + kUp * (_layerHeight * static_cast<float>(layer)));
    bill.SetRotation(holder.Rotation());
    bill.SetLocalScale(0.0F);
    Tween::Scale(&bill, kBillSize, kBillGrowSeconds).Ease(Easing::BackOut);
    _bills.emplace_back(&bill);
    co_await Seconds(kSpawnDelay);
  }
}

void MoneyStackBehaviour::OnUpdate() {
  TakePuzzlePay();
  // Picking waits for the routine to finish, so bills are not being added while the pile is sent
  // off.
  if (_isPlayerInZone && !_spawning.IsRunning()) PickMoney();
}

void MoneyStackBehaviour::PickMoney() {
  if (_collectedMoney <= 0) return;
  // Emptied before Add, which writes the save at once: were the amount still here, that save could
  // hold the money both in the pile and in the balance.
  const int amount = std::exchange(_collectedMoney, 0);
  shell::AudioManager::Instance().Play();
  CurrenciesController::Add(CurrencyType::Money, amount);
  FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, fmt::format("+{}", amount),
                                            GetTransform().Position() + kTextOffset);
  SendBillsToPlayer();
  TutorialController::OnMoneyPicked();
  shell::AudioManager::Instance().PickCash();
}

void MoneyStackBehaviour::SendBillsToPlayer() {
  const Ref<PlayerBehavior> player = PlayerBehavior::GetBehavior();
  // Taking the list leaves the stack with no shown bills, so a new pile can start from the bottom
  // while these are still flying.
  const std::vector<Ref<Transform>> bills = std::exchange(_bills, {});
  for (const Ref<Transform>& bill : Reversed(bills)) {
    // Stops the growing animation, which would otherwise work against the shrinking one on the
    // same scale.
    Tween::KillAll(bill);
    Tween::Scale(bill, 0.0F, Random::Range(kShortestShrink, kLongestShrink)).Ease(Easing::SineIn);
    const auto height = static_cast<float>(Random::Range(kLowestArc, kHighestArc + 1));
    const Vec3 side = kRight * static_cast<float>(Random::Range(-1, 1));
    Tween::JumpTo(bill, &player->GetTransform(), side, height,
                  Random::Range(kShortestFlight, kLongestFlight))
        .Ease(Easing::SineIn)
        .Then(this, [bill, player] {
          bill->Object().SetActive(false);
          // The player is checked again on landing, as it may have gone during the flight.
          if (player) player->PlayMoneyPickUpParticle();
        });
  }
}

void MoneyStackBehaviour::OnTriggerEnter(Collider& other) {
  if (_isActive && other.HasTag(PhysicsHelper::kTagPlayer)) _isPlayerInZone = true;
}

void MoneyStackBehaviour::OnTriggerExit(Collider& other) {
  // Leaving is heeded even when the stack is inactive, so the flag does not outlast the player's
  // stay.
  if (other.HasTag(PhysicsHelper::kTagPlayer)) _isPlayerInZone = false;
}

}  // namespace paws::clinic
