/*
 * Plays puzzle levels with taps and drags chosen from the board's model. `FinishLevel` repeats
 * `Move`, which carries out the first action in a fixed order of preference that finds something
 * to do, until the level number changes. `AwaitBoard` must have run before any move, because it
 * fetches the field that the searches and cell lookups read. `Tap` and `Merge` add to the effort
 * that is reported for the level.
 */
#include "support/order_solver.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/di/di_container.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/user_progress_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"

namespace paws::test {
namespace {

using merge::FieldElement;
using merge::GridPoint;
using shell::PuzzleProgress;

constexpr double kSecondsAfterTap = 0.6;
constexpr double kSecondsAfterDrag = 1.1;
constexpr double kLongestLevel = 30 * 60;
/// Below this, an energy consumable is worth using.
constexpr int kLowEnergy = 50;

const std::vector<Ref<shell::Customer>>& Customers() {
  // Kept between calls, and looked up again only when the reference is empty.
  static Ref<shell::CustomerManager> row;
  if (!row) row = Scenes::FindComponent<shell::CustomerManager>();
  return row->Customers();
}

int Energy() { return DiContainer::Get<merge::UserServiceModel>()->energy.Value(); }

const merge::EvolutionData* ChainOf(const merge::ElementConfig* kind) {
  return DiContainer::Get<merge::IConfigsService>()->GetEvolutionByElement(kind);
}

// A generator that still has opening parameters is closed and gives nothing yet.
bool CanDrop(const FieldElement& element) {
  return element.generatorParameters && !element.generatorOpenParameters &&
         element.generatorParameters->availableToDrop > 0;
}

// Compares whole evolution chains, not kinds, since a drop from an earlier stage can be merged up
// to the ordered one.
bool DropsTowards(const FieldElement& generator, const merge::ElementConfig* kind) {
  return std::ranges::any_of(
      generator.Config().GeneratorSettings().generateItems,
      [kind](const auto& drop) { return ChainOf(drop.element) == ChainOf(kind); });
}

}  // namespace

void OrderSolver::EnterPuzzle() {
  // The game may be at its title or already past it, so either button ends the wait.
  _player.WaitFor([] { return Target("Puzzle").IsReady() || Target("TapToPlay").IsReady(); });
  if (Target("TapToPlay").IsReady()) _player.Tap("TapToPlay");
  _player.TapWhenReady("Puzzle");
  AwaitBoard();
}

void OrderSolver::AwaitBoard() {
  const bool isLoaded = _player.WaitFor([] {
    // The instance is checked first, so the model is not asked before the puzzle exists.
    return shell::GameManager::Instance() != nullptr &&
           DiContainer::Get<merge::GameServiceModel>()->isLoaded;
  });
  if (!isLoaded) throw DriveError("the puzzle did not load");
  _field = DiContainer::Get<merge::FieldLogicModel>();
  _player.Wait(2);
}

// Each action returns false without a move when it has nothing to do, and `||` stops at the first
// that succeeds. Serving comes first, and drawing new pieces comes last, after merging and selling
// have had their chance to free cells. Levelling up, rewards and closed generators wait until the
// tutorial is done.
void OrderSolver::Move() {
  const bool moved =
      Serve() ||
      (PuzzleProgress::IsTutorialDone() && (LevelUp() || PlaceReward() || OpenGenerator())) ||
      Merge() || UseConsumable() || MakeRoom() || Generate();
  // Lets the game's time pass, so that energy or customers can change before the next attempt.
  if (!moved) _player.Wait(1);
}

OrderSolver::Effort OrderSolver::FinishLevel() {
  const int level = PuzzleProgress::Level();
  const double start = Time::RealNow();
  // Starting from an empty effort leaves out the taps of earlier levels. The time is updated after
  // each move, so a level that ends during a move is not failed for passing the limit.
  for (_effort = {}; PuzzleProgress::Level() == level; _effort.seconds = Time::RealNow() - start) {
    if (_effort.seconds > kLongestLevel)
      throw DriveError(fmt::format("level {} does not end", level));
    Move();
  }
  return _effort;
}

void OrderSolver::ClaimAndLeave() {
  _player.TapWhenReady("LevelComplete/Claim");
  _player.TapWhenReady("Continue");
  // Waits until the old puzzle is gone, so that the next `AwaitBoard` cannot take it for the new
  // one.
  _player.WaitFor([] { return shell::GameManager::Instance() == nullptr; });
}

OrderSolver::Effort OrderSolver::PlayLevel() {
  EnterPuzzle();
  const Effort effort = FinishLevel();
  ClaimAndLeave();
  return effort;
}

bool OrderSolver::Serve() {
  for (const shell::Customer* customer : Customers()) {
    if (!Target(customer->ClearButton()).IsReady()) continue;
    Tap(customer->ClearButton());
    _player.Wait(3);  // for the row to close up
    // One customer for each move, as the row shifts afterwards and must be read again.
    return true;
  }
  return false;
}

bool OrderSolver::LevelUp() {
  if (!DiContainer::Get<merge::IUserProgressService>()->CanLevelUp()) return false;
  Tap("Hud/Level");
  Tap("Level up");
  _player.Wait(1);
  Tap("UserInfoWindow/Close");
  return true;
}

bool OrderSolver::PlaceReward() {
  constexpr int kRoomToSpare = 6;
  const auto stock = DiContainer::Get<merge::IElementsStockService>()->GetData();
  // Rewards fill cells, so they wait until at least 6 are free; with 5 the stock stays untouched.
  if (FreeCells() < kRoomToSpare || !stock.elements || stock.elements->empty()) return false;
  Tap(Target("RewardButton").Find() != nullptr ? "RewardButton" : "StockPlace/Stock");
  return true;
}

bool OrderSolver::OpenGenerator() {
  const FieldElement* closed =
      Find([](const FieldElement& element) { return element.generatorOpenParameters.has_value(); });
  // Only one generator opens at a time, so a second must wait for the first.
  if (closed == nullptr || _field->openingGenerator) return false;
  Select(closed->Point());
  Tap("InfoPanel/Open");
  return true;
}

bool OrderSolver::UseConsumable() {
  const FieldElement* consumable = Find([](const FieldElement& element) {
    const auto& settings = element.Config().CommonSettings().consumableSettings;
    // Energy is taken only below 50, while other consumables are used as soon as they are found.
    return settings &&
           (settings->target != merge::ConsumableTargetType::Energy || Energy() < kLowEnergy);
  });
  if (consumable == nullptr) return false;
  Tap(Cell(consumable->Point()));
  return true;
}

// Drags a twin onto the target. The twin comes from `Find` and so is never blocked, but the target
// is only checked for being used up and for having a next stage.
bool OrderSolver::Merge() {
  const shell::ElementKinds ordered = Ordered();
  for (const auto& [to, target] : _field->fieldElements) {
    if (target->infoParameters.isUsedUp ||
        merge::FieldElementExtensions::GetNextInEvolution(*target) == nullptr)
      continue;
    // Builds a test for a piece of the same kind that is neither the target nor `other`. With the
    // first twin as `other`, it looks for a third piece.
    const auto twinOf = [&target = target](const FieldElement* other) {
      return [&target, other](const FieldElement& element) {
        return &element.Config() == &target->Config() && &element != target.get() &&
               &element != other;
      };
    };
    const FieldElement* twin = Find(twinOf(nullptr));
    // One of each ordered kind stays for its customer.
    const bool isOrdered = std::ranges::count(ordered, &target->Config()) > 0;
    // Two pieces of an ordered kind are left alone; with three, two are merged and one remains for
    // the customer.
    if (twin == nullptr || (isOrdered && Find(twinOf(twin)) == nullptr)) continue;
    _player.Drag(Cell(twin->Point()), Cell(to));
    ++_effort.drags;
    _player.Wait(kSecondsAfterDrag);
    return true;
  }
  return false;
}

// Sells one piece, and only when the board is full. Pieces with no sale price are passed over.
bool OrderSolver::MakeRoom() {
  if (FreeCells() > 0) return false;
  const shell::ElementKinds ordered = Ordered();
  // What no order can use goes first, and of that the cheapest.
  const auto worth = [&](const FieldElement& element) {
    const bool isOfUse =
        std::ranges::count(ordered, element.configParameters.evolutionData, ChainOf) > 0;
    // Pairs compare by their first part, so (false, 9) goes before (true, 1), and (false, 5)
    // before both.
    return std::pair(isOfUse, element.Config().CommonSettings().sellCostSettings.amount);
  };
  const FieldElement* spare = nullptr;
  Find([&](const FieldElement& element) {
    if (worth(element).second > 0 && (spare == nullptr || worth(element) < worth(*spare)))
      spare = &element;
    // Never accepting a piece makes `Find` visit every usable one, so `spare` ends as the least
    // worthy.
    return false;
  });
  if (spare == nullptr) return false;
  Select(spare->Point());
  Tap("InfoPanel/Sell");
  return true;
}

// Draws one piece. Failing a limited generator, it goes through the orders and picks a generator
// whose drops lead to the first kind that is not on the board yet and has one.
bool OrderSolver::Generate() {
  if (Energy() < 1) return false;
  // Presents and the like are emptied first, since they leave the board then.
  const FieldElement* generator = Find([](const FieldElement& element) {
    return CanDrop(element) && !element.Config().GeneratorSettings().isUnlimited;
  });
  for (const merge::ElementConfig* kind : Ordered()) {
    if (generator != nullptr) break;
    if (Find([kind](const FieldElement& element) { return &element.Config() == kind; }) != nullptr)
      continue;
    generator = Find([kind](const FieldElement& element) {
      return CanDrop(element) && DropsTowards(element, kind);
    });
  }
  if (generator == nullptr) return false;
  Tap(Cell(generator->Point()));
  return true;
}

// One entry for each piece wanted, so a kind ordered twice appears twice.
shell::ElementKinds OrderSolver::Ordered() const {
  shell::ElementKinds kinds;
  for (const shell::Customer* customer : Customers()) {
    kinds.insert(kinds.end(), customer->Elements().begin(), customer->Elements().end());
  }
  return kinds;
}

// Gives the first match in the field's own order, or null. Blocked and used-up pieces never reach
// `test`, so callers need not check for them. The pointer does not own the piece.
const FieldElement* OrderSolver::Find(const Test& test) const {
  for (const auto& [point, element] : _field->fieldElements) {
    if (!element->infoParameters.isBlocked && !element->infoParameters.isUsedUp && test(*element))
      return element.get();
  }
  return nullptr;
}

int OrderSolver::FreeCells() const {
  // Each piece takes one cell: 63 cells with 60 pieces leave 3.
  return static_cast<int>(_field->cellComponents.size() - _field->fieldElements.size());
}

// Taps made through here count as effort; those that enter or leave the puzzle go to `_player`
// directly.
void OrderSolver::Tap(const Target& target) {
  _player.TapWhenReady(target);
  ++_effort.taps;
  _player.Wait(kSecondsAfterTap);
}

// The info panel's buttons act on the selected piece, so callers select first. A piece that is
// selected already is not tapped again.
void OrderSolver::Select(GridPoint point) {
  if (!_field->cellComponents.at(point)->FieldElementPresenter()->GetModel().Selected())
    Tap(Cell(point));
}

Target OrderSolver::Cell(GridPoint point) const {
  return _field->cellComponents.at(point)->Object();
}

}  // namespace paws::test
