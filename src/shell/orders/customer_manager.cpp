/*
 * Deals the level's orders to a row of cards and sees each delivery through to the end of the
 * level. At the start it restores the number of open cards, creates them, deals elements and only
 * then initializes them. A tap on a fulfilled card leads through RemoveCustomer to a routine that
 * takes it out of the row, stores the new count, slides it away and clears its elements from the
 * board. The last card completes the level instead of flushing the save.
 */
#include "shell/orders/customer_manager.h"

#include <algorithm>

#include "framework/di/di_container.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/field/field_element.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/orders/customer.h"
#include "shell/orders/field_elemet_marker.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle/puzzle_tutorial.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/level_reward_panel.h"
#include "shell/scenes/game_utils.h"

namespace paws::shell {
namespace {

constexpr float kThanksSeconds = 0.8F;
constexpr float kSlideSeconds = 2;
/// In world units, well off the left of the screen.
constexpr float kSlideToX = -10;
constexpr float kTutorialEndSeconds = 3;

}  // namespace

void CustomerManager::Describe(Schema<CustomerManager>& schema) {
  schema.Field("content", &CustomerManager::_content).Required();
  schema.Field("customer", &CustomerManager::_customer).Required();
  schema.Field("customerHandlerLevels", &CustomerManager::_customerHandlerLevels).Required();
  schema.Field("allRecipesData", &CustomerManager::_allRecipesData).Required();
  schema.Field("fieldElemetMarker", &CustomerManager::_fieldElemetMarker).Required();
  schema.Field("rewardPanel", &CustomerManager::_rewardPanel).Required();
  schema.Field("levelText", &CustomerManager::_levelText).Required();
}

void CustomerManager::OnStarted() {
  // Read once, so the count's key and the rewards stay with this level even if the stored progress
  // moves on.
  _activeLevel = PuzzleProgress::Level();
  _levelText->SetText(_activeLevel == 0 ? "Warm-up" : std::to_string(_activeLevel));
  InitializeCustomers(_activeLevel);
}

std::string CustomerManager::CountKey() const {
  return "CurrentPuzzleLevel" + std::to_string(_activeLevel);
}

void CustomerManager::InitializeCustomers(int levelIndex) {
  const auto cards =
      static_cast<int>(_customerHandlerLevels->levels[levelIndex].levelsCustomer.size());
  // A level that was completed on an earlier round has 0 stored, and starts afresh.
  const int stored = Prefs::GetInt(CountKey());
  // Of 5 cards, a stored 2 brings back two, and a stored 7 is cut to 5. The kinds are dealt
  // afresh, since only the number is kept.
  const int count = stored > 0 ? std::min(stored, cards) : cards;
  Prefs::SetInt(CountKey(), count);

  for (int position = 0; position < count; ++position) {
    auto& customer = _customer.Instantiate<Customer>(_content);
    AddCustomer(customer);
    customer.SetCustomerUI(position);
  }
  CreateAndAssignRecipesToCustomers(levelIndex);
  // A separate pass, because a card sizes its marks and shows its pictures from the order it has
  // been dealt.
  for (Customer* customer : _customers) customer->Initialize(*this);
}

// Deals from a shuffled pool and shuffles again when it runs out. With 4 entries and cards wanting
// 2 and 3, the first takes entries 0 and 1, the second takes 2 and 3, then entry 0 of the new
// shuffle. The pool must not be empty, and it is the shared recipe list itself that is reordered.
void CustomerManager::CreateAndAssignRecipesToCustomers(int levelIndex) {
  const auto& cards = _customerHandlerLevels->levels[levelIndex].levelsCustomer;
  ElementKinds& pool = _allRecipesData->allLevelOrder[levelIndex].recipesOfLevels;
  GameUtils::Shuffle(pool);
  size_t cursor = 0;
  for (size_t position = 0; position < _customers.size(); ++position) {
    for (int order = 0; order < cards[position].totalOrders; ++order) {
      _customers[position]->AddElement(pool[cursor]);
      if (++cursor == pool.size()) {
        GameUtils::Shuffle(pool);
        cursor = 0;
      }
    }
  }
}

// A plain element counts if any kind in its chain is ordered, not just its own. A generator counts
// if that holds for the chain of something it drops. Blocked elements never count.
bool CustomerManager::LeadsToAnOrder(const merge::FieldElement& element) const {
  const auto isOrdered = [this](const merge::EvolutionData& chain) {
    return std::ranges::any_of(_customers, [&](const Customer* customer) {
      return std::ranges::find_first_of(customer->Elements(), chain.chain) !=
             customer->Elements().end();
    });
  };
  if (element.infoParameters.isBlocked) return false;
  if (!element.generatorParameters) return isOrdered(*element.configParameters.evolutionData);
  const auto& configs = *DiContainer::Get<merge::IConfigsService>();
  return std::ranges::any_of(
      element.Config().GeneratorSettings().generateItems,
      [&](const auto& drop) { return isOrdered(*configs.GetEvolutionByElement(drop.element)); });
}

bool CustomerManager::IsInRow(const Customer& customer) const {
  return std::ranges::count(_customers, &customer, &Ref<Customer>::Get) > 0;
}

void CustomerManager::AddCustomer(Customer& customer) {
  if (!IsInRow(customer)) _customers.emplace_back(&customer);
}

void CustomerManager::MoveToFront(Customer& customer) {
  if (!IsInRow(customer)) return;
  // Only the order on screen changes; _customers keeps the order of dealing.
  customer.Object().SetSiblingIndex(0);
  if (auto* row = _content->GetInParents<ScrollView>()) row->ScrollTo(0);
}

void CustomerManager::RemoveCustomer(Customer& customer) {
  if (customer.BeginDelivery()) StartRoutine(CustomerRemove(&customer));
}

// The card stays in _customers during the pause, so its order still counts for LeadsToAnOrder
// until then.
Routine CustomerManager::CustomerRemove(Ref<Customer> customer) {
  AudioManager::Instance().PerOrderComplete();
  GameManager::Instance()->DisplayComment();
  co_await RealSeconds(kThanksSeconds);

  std::erase(_customers, customer.Get());
  // The card's departure and the board without its elements go in one step.
  PuzzleProgress::TieToPuzzle(CountKey());
  // Stored after the erase, so the third card's delivery from a row of three leaves 2. An empty
  // row stores 0, which InitializeCustomers takes as a fresh start.
  Prefs::SetInt(CountKey(), static_cast<int>(_customers.size()));
  SlideAway(*customer);
  // The card can still be read here, as SlideAway destroys it only when its slide ends.
  _fieldElemetMarker->RemoveElementsFromGrid(customer->Elements());
  if (_customers.empty()) {
    CompleteLevel();
  } else {
    DiContainer::Get<merge::IGameSaveService>()->Flush();
  }
}

void CustomerManager::SlideAway(Customer& customer) {
  LayoutGroup& layout = _content->Require<LayoutGroup>();
  // With the layout off, the other cards hold their places during the slide. Switching it on again
  // at the end closes the gap.
  layout.SetEnabled(false);
  // Out of the row and of the view that clips it.
  SceneObject& card = customer.Object();
  card.SetParent(_content->Parent()->Parent());
  // Read after the change of parent, so the goal differs from the card's present position in x
  // alone.
  Vec3 goal = card.GetTransform().Position();
  goal.x = kSlideToX;
  Tween::Move(&card.GetTransform(), goal, kSlideSeconds)
      .Ease(Easing::QuadIn)
      .Then(&layout, [&card, &layout] {
        card.Destroy();
        layout.SetEnabled(true);
      });
}

void CustomerManager::CompleteLevel() {
  GameManager& game = *GameManager::Instance();
  if (!PuzzleProgress::IsTutorialDone()) {
    TutorialGP::Instance()->HideServingInstruction();
    game.HideTutorialPanel();
    // Runs alongside the rest: rewards and level upgrade do not wait for its pause.
    StartRoutine(EndTutorial());
  }
  // The rewards are in the stock before the completion is written.
  const ElementKinds& rewards = _customerHandlerLevels->levels[_activeLevel].rewardLevel;
  for (const merge::ElementConfig* reward : rewards)
    DiContainer::Get<merge::IElementsStockService>()->Add(reward);
  // Each level needs at least two rewards, as the panel shows the first two. All of them have gone
  // into the stock by now.
  _rewardPanel->ShowRewards(rewards[0]->CommonSettings().icon, rewards[1]->CommonSettings().icon);
  game.LevelUpgraded();
}

Routine CustomerManager::EndTutorial() {
  co_await Seconds(kTutorialEndSeconds);
  PuzzleProgress::TieToPuzzle(PuzzleProgress::kTutorialKey);
  _fieldElemetMarker->RemoveTutorialSign();
  PuzzleProgress::FinishTutorial();
  // The finished tutorial and the board without its sign are flushed together, after both have
  // changed.
  DiContainer::Get<merge::IGameSaveService>()->Flush();
}

}  // namespace paws::shell
