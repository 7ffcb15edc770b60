/*
 * Plays the merge board through the pointer and compares three things: the model's contents, where
 * the views are drawn and the player's balances. Most tests put elements on two fixed cells, drag
 * or tap them, and let movement settle before they measure. Others freeze time, resize the window
 * or remove an element in the middle of an action. The last tests wait for hints, which appear
 * after a quiet interval and have to end cleanly.
 */
#include "merge/board/board_test.h"
#include "merge/board/effects/effects_factory.h"
#include "merge/board/effects/motion_effects.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/factories/field_element_visual_factory.h"
#include "merge/board/factories/icon_factory.h"
#include "merge/board/hints/hints_manager.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/field/game_field_service.h"
#include "platform/animation/tween.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/ui/pointer.h"

namespace paws::merge {
namespace {

constexpr GridPoint kHere{3, 2};
constexpr GridPoint kThere{5, 4};

Vec2 ScreenPointOf(GridPoint point) { return Target(BoardPlayer::Cell(point)).ScreenPoint(); }

bool IsFramed(GridPoint point) { return BoardPlayer::Cell(point).Find("Selector")->ActiveSelf(); }

// The cell must hold an element, because ViewAt gives null for an empty one and the result is used
// unchecked. DistanceFromCell has the same condition.
bool IsHinted(GridPoint point) {
  return BoardPlayer::ViewAt(point)->State() == FieldElementState::Hint;
}

int ElementCount() { return static_cast<int>(BoardPlayer::Field().fieldElements.size()); }

float DistanceFromCell(GridPoint point) {
  return glm::distance(BoardPlayer::ViewAt(point)->GetTransform().Position(),
                       BoardPlayer::Field().GetPosition(point));
}

using Field = BoardTest;

TEST_F(Field, ADropMovesSwapsMergesOrReturns) {
  struct Case {
    const char* target;
    bool locked;
    const char* hereAfter;
    const char* thereAfter;
    GridPoint selected;
  };
  // In order: an empty cell takes the element, a different kind swaps places, and an equal one
  // merges into the next kind. A lock on the target does not stop a merge but does stop a swap, so
  // in the last case the element returns and keeps the frame on its old cell.
  for (const Case& c : {Case{nullptr, false, nullptr, "Garden#Seed", kThere},
                        Case{"Treats#Bone", false, "Treats#Bone", "Garden#Seed", kThere},
                        Case{"Garden#Seed", false, nullptr, "Garden#Sprout", kThere},
                        Case{"Garden#Seed", true, nullptr, "Garden#Sprout", kThere},
                        Case{"Treats#Bone", true, "Garden#Seed", "Treats#Bone", kHere}}) {
    board.Clear();
    board.Put("Garden#Seed", kHere);
    if (c.target != nullptr) board.Put(c.target, kThere, c.locked);
    board.Drag(kHere, kThere);

    EXPECT_EQ(board.KindAt(kHere), c.hereAfter != nullptr ? board.Kind(c.hereAfter) : nullptr);
    EXPECT_EQ(board.KindAt(kThere), board.Kind(c.thereAfter));
    EXPECT_EQ(IsFramed(kHere), c.selected == kHere);
    EXPECT_EQ(IsFramed(kThere), c.selected == kThere);
    EXPECT_NEAR(DistanceFromCell(c.selected), 0, 1e-4);
  }
}

TEST_F(Field, AFlickLeavesTheFrameOnTheNewCell) {
  board.Put("Garden#Seed", kHere);
  // Press, move and release follow each other with no frame in between, so selection must not
  // depend on a frame passing during the drag.
  Pointer::Press(ScreenPointOf(kHere));
  Pointer::Move(ScreenPointOf(kThere));
  Pointer::Release(ScreenPointOf(kThere));
  EXPECT_FALSE(IsFramed(kHere));
  EXPECT_TRUE(IsFramed(kThere));
}

TEST_F(Field, AtEveryWindowShapeRowZeroIsOnTopAndADraggedElementStaysUnderThePointer) {
  board.Put("Garden#Seed", kHere);
  for (const glm::ivec2 size : {glm::ivec2(540, 960), {432, 1008}, {768, 1024}, {1400, 900}}) {
    Screen::SetWindowSize(size);
    player.Step();
    // The first coordinate of a grid point is the row, and screen y grows upwards, so row 0 has
    // the larger y.
    EXPECT_GT(ScreenPointOf({0, 0}).y, ScreenPointOf({1, 0}).y);

    // The element is gripped off its centre. The offset is added to the target as well, so the
    // drawn centre should come out exactly at the target with the grip kept.
    const Vec2 grip(9, -6);
    const Vec2 away = Target("Coins").ScreenPoint();
    Pointer::Press(ScreenPointOf(kHere) + grip);
    Pointer::Move(away + grip);
    player.Wait(0.5);
    const Rect drawn = *Inspection::ScreenRect(board.ViewAt(kHere)->GetView().Object());
    EXPECT_NEAR(glm::distance(drawn.Center(), away), 0, 0.1);
    // The release is over the coin counter and not over a cell, which sends the element back home.
    Pointer::Release(away + grip);
    EXPECT_NEAR(DistanceFromCell(kHere), 0, 1e-4);
  }
}

TEST_F(Field, ALockedElementCanBeTappedButNotDraggedAndALongPressIsNoTap) {
  board.Put("Garden#Seed", kHere, true);
  board.Drag(kHere, kThere);
  EXPECT_EQ(board.KindAt(kThere), nullptr);
  // The failed drag pressed and released on the element, yet must not have selected it; the tap
  // below does.
  EXPECT_FALSE(IsFramed(kHere));
  board.Tap(kHere);
  EXPECT_TRUE(IsFramed(kHere));
}

TEST_F(Field, TheSecondTapOnAGeneratorSendsAnItemFlyingWhichIgnoresThePointerUntilItLands) {
  board.Put("Planters#FlowerPot", kHere);
  // The first tap just selects the generator, so no item appears and no energy is spent.
  board.Tap(kHere);
  EXPECT_EQ(board.Count("Garden#Seed"), 0);
  board.FillWith("Garden#Tree");
  // Leaves one free cell, so it is known in advance where the generated item must go.
  board.Remove(kThere);
  board.Tap(kHere);
  // The model holds the item from the moment of the tap, while its view is still on the way.
  EXPECT_EQ(board.KindAt(kThere), board.Kind("Garden#Seed"));
  EXPECT_EQ(TextOf("Energy/Amount"), "99");

  // Stopping time holds the item in mid-flight. Taps and drags on it are ignored, so the frame
  // stays on the generator.
  Time::SetScale(0);
  board.Tap(kThere);
  board.Drag(kThere, kHere);
  EXPECT_TRUE(IsFramed(kHere));
  EXPECT_GT(DistanceFromCell(kThere), 0.5);

  Time::SetScale(1);
  // The cells move on the screen while the item is flying; it must land on the new position and at
  // full scale.
  Screen::SetWindowSize({432, 1008});
  board.Settle();
  EXPECT_NEAR(DistanceFromCell(kThere), 0, 1e-4);
  EXPECT_EQ(board.ViewAt(kThere)->GetTransform().LocalScale(), Vec3(1));
  board.Tap(kThere);
  EXPECT_TRUE(IsFramed(kThere));
}

TEST_F(Field, ConsumablesPayOutAndLeaveTheBoard) {
  user.energy.SetValue(100);
  const std::pair<const char*, Bindable<int>*> cases[] = {{"Coins#Coin", &user.softCurrency},
                                                          {"Gems#Crystal", &user.hardCurrency},
                                                          {"Energy#Spark", &user.energy},
                                                          {"Stars#Star", &user.experience},
                                                          {"Splitters#Scissors", &user.splitters}};
  for (const auto& [kind, balance] : cases) {
    const int before = balance->Value();
    board.Put(kind, kHere);
    board.Tap(kHere, 4);
    board.Settle();
    // The balance has to grow by exactly one payout of the kind's configured value, and the
    // element must be gone.
    EXPECT_EQ(balance->Value() - before,
              board.Kind(kind)->CommonSettings().consumableSettings->value)
        << kind;
    EXPECT_EQ(board.ViewAt(kHere), nullptr);
  }
  // The labels are compared after settling, when they have caught up with the balances.
  EXPECT_EQ(TextOf("Coins/Amount"), std::to_string(user.softCurrency.Value()));
  EXPECT_EQ(TextOf("Gems/Amount"), std::to_string(user.hardCurrency.Value()));
}

TEST_F(Field, AMergeCountsAsTheFirstTapOfWhatItMakes) {
  struct Case {
    const char* kind;
    Bindable<int>* balance;
    /// For what is not consumed; a consumable pays what its kind gives.
    int change;
    int elementsAfter;
  };
  user.energy.SetValue(50);
  // Each pair is merged and the result tapped once. Consumables are used up by that tap and leave
  // 0 elements; a generator spends 1 energy and leaves itself and its item, 2 in all; a plain
  // element is merely selected and stays.
  const Case cases[] = {
      {"Stars#Star", &user.experience, 0, 0},
      {"Coins#Coin", &user.softCurrency, 0, 0},
      {"Energy#Spark", &user.energy, 0, 0},
      // A generator drops one item for one energy.
      {"Planters#FlowerPot", &user.energy, -1, 2},
      {"Garden#Seed", &user.energy, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    board.Clear();
    board.Put(c.kind, kHere);
    board.Put(c.kind, kThere);
    board.Drag(kHere, kThere);
    const ElementConfig* merged = board.KindAt(kThere);
    ASSERT_NE(merged, board.Kind(c.kind));
    EXPECT_TRUE(IsFramed(kThere));

    const int before = c.balance->Value();
    board.Tap(kThere);
    board.Settle();
    const auto& consumable = merged->CommonSettings().consumableSettings;
    // The value comes from the merged kind, not from the pair that was put down, since the merge
    // produces a different element.
    EXPECT_EQ(c.balance->Value() - before, consumable ? consumable->value : c.change);
    EXPECT_EQ(ElementCount(), c.elementsAfter);
    if (c.elementsAfter == 1) {
      EXPECT_TRUE(IsFramed(kThere));
    }
  }
}

TEST_F(Field, AMergedElementCanBeDraggedOnWithoutItsDragCountingAsATap) {
  user.energy.SetValue(50);
  constexpr GridPoint kElsewhere{1, 1};
  board.Put("Planters#FlowerPot", kHere);
  board.Put("Planters#FlowerPot", kThere);
  board.Drag(kHere, kThere);
  // A flick is a tap as well as a drag, but it only moves the generator.
  Pointer::Press(ScreenPointOf(kThere));
  Pointer::Move(ScreenPointOf(kElsewhere));
  Pointer::Release(ScreenPointOf(kElsewhere));
  board.Settle();
  EXPECT_EQ(board.KindAt(kElsewhere), board.Kind("Planters#Basket"));
  // One element left means that the flick made no item, and the energy below is still 50.
  EXPECT_EQ(ElementCount(), 1);
  EXPECT_TRUE(IsFramed(kElsewhere));
  EXPECT_EQ(user.energy.Value(), 50);

  // Merged again, it drops on the next tap.
  board.Put("Planters#Basket", kThere);
  board.Drag(kElsewhere, kThere);
  EXPECT_EQ(board.KindAt(kThere), board.Kind("Planters#Cottage"));
  board.Tap(kThere);
  board.Settle();
  // The merged generator and the item it dropped. This one tap is the first cost, taking energy
  // from 50 to 49.
  EXPECT_EQ(ElementCount(), 2);
  EXPECT_EQ(user.energy.Value(), 49);
}

TEST_F(Field, AnEffectWhoseElementIsRemovedEndsWithoutCallingBack) {
  board.Put("Garden#Seed", kHere);
  board.Put("Garden#Seed", kThere);
  std::vector<GridPoint> finished;
  for (const GridPoint point : {kHere, kThere}) {
    // The point is captured by value, since the callback runs after the loop variable is gone. The
    // view must already be free again when the callback is called.
    DiContainer::Get<IEffectsFactory>()->CreateEffect<JumpEffectWithPresenter>(
        *board.ViewAt(point), {}, [&finished, point] {
          EXPECT_FALSE(BoardPlayer::ViewAt(point)->IsBusy());
          finished.push_back(point);
        });
  }
  // Long enough for both jumps to be under way and too short for them to end. Removing one element
  // then has to silence its effect without disturbing the other.
  player.Wait(0.1);
  board.Remove(kHere);
  board.Settle();
  EXPECT_THAT(finished, testing::ElementsAre(kThere));
}

TEST_F(Field, ViewsOfAKindComeFromOnePoolThatWouldTakeThemBack) {
  auto& factory =
      dynamic_cast<FieldElementVisualFactory&>(*DiContainer::Get<IFieldElementVisualFactory>());
  auto& icons = dynamic_cast<IconFactory&>(*DiContainer::Get<IIconFactory>());
  const ElementConfig& seed = *board.Kind("Garden#Seed");
  board.Put(seed, kHere);
  board.Put(seed, kThere);
  // A weak reference, so that it can show the object's destruction after the step below.
  const Ref<SceneObject> removed = &board.ViewAt(kHere)->GetView().Object();
  EXPECT_NE(removed.Get(), &board.ViewAt(kThere)->GetView().Object());
  FieldElementVisualFactory::ViewPool& pool = *factory.PoolOf(seed);
  // No view of this kind has been created, so there is no pool for it yet.
  EXPECT_EQ(factory.PoolOf(*board.Kind("Garden#Sprout")), nullptr);
  // The board destroys what it removes.
  board.Remove(kHere);
  player.Step();
  EXPECT_FALSE(removed);
  EXPECT_EQ(pool.CountInactive(), 0);

  const auto element = [&](GridPoint point, bool locked) {
    return DiContainer::Get<IGameFieldService>()->CreateNewElement(&seed, point, locked);
  };
  SceneObject& aside = SceneObject::CreateRect("Aside");
  IFieldElementPresenter& loose = factory.CreateFieldElement(element(kHere, false), aside);
  // Would shrink the view for 10 seconds. If it survived the return to the pool, it would go on
  // scaling the view for its next element.
  const Tween leftOver = Tween::Scale(&loose.GetTransform(), 0.0F, 10);
  pool.Release(loose);
  EXPECT_FALSE(loose.GetView().Object().ActiveSelf());
  // A view may be given back once per use; twice would let the pool hand it to two elements.
  EXPECT_THROW(pool.Release(loose), std::logic_error);

  SceneObject& elsewhere = SceneObject::CreateRect("Elsewhere");
  const FieldElementPtr next = element({0, 1}, true);
  // The pool returns the same view, which must carry nothing over: it is active again, under the
  // new parent, and shows the new element with its lock.
  IFieldElementPresenter& again = factory.CreateFieldElement(next, elsewhere);
  EXPECT_EQ(&again, &loose);
  EXPECT_TRUE(again.GetView().Object().ActiveSelf());
  EXPECT_EQ(again.GetView().Object().Parent(), &elsewhere);
  EXPECT_EQ(again.Element(), next);
  EXPECT_TRUE(again.IsLocked());
  EXPECT_FALSE(leftOver.IsActive());

  // Beyond the most that a pool keeps, a view given back is destroyed.
  std::vector<IFieldElementPresenter*> given{&again};
  // One view more than the 20 that the pool keeps, counting the reused one. They are released in
  // order, so the last is the one destroyed.
  while (given.size() < 21)
    given.push_back(&factory.CreateFieldElement(element(kHere, false), aside));
  for (IFieldElementPresenter* view : given) pool.Release(*view);
  EXPECT_EQ(pool.CountInactive(), 20);
  EXPECT_TRUE(given.back()->GetView().Object().IsAboutToBeDestroyed());

  // Icons likewise.
  IconFactory::IconPool& iconPool = *icons.PoolOf(seed);
  FieldElementIconComponent& icon = icons.CreateIcon(seed, aside);
  iconPool.Release(icon);
  EXPECT_FALSE(icon.Object().ActiveSelf());
  EXPECT_EQ(&icons.CreateIcon(seed, elsewhere), &icon);
  EXPECT_TRUE(icon.Object().ActiveSelf());
  EXPECT_EQ(icon.Object().Parent(), &elsewhere);
  EXPECT_EQ(icon.Object().SiblingIndex(), 0);
}

TEST_F(Field, RemovingADraggedElementEndsTheDragAndHintsResume) {
  const auto* hints = DiContainer::Get<IHintsManager>();
  board.Put("Garden#Seed", kHere);
  Pointer::Press(ScreenPointOf(kHere));
  Pointer::Move(ScreenPointOf({0, 0}));
  EXPECT_FALSE(hints->Available());
  // With its element gone the drag is over even though the pointer is still pressed, and hints are
  // allowed again.
  board.Remove(kHere);
  EXPECT_TRUE(hints->Available());

  // A new element takes the same cell under the held pointer. The move and release that follow
  // belong to the ended drag and must not carry it away.
  board.Put("Treats#Bone", kHere);
  Pointer::Move(ScreenPointOf(kThere));
  player.Wait(0.5);
  Pointer::Release(ScreenPointOf(kThere));
  EXPECT_EQ(board.KindAt(kThere), nullptr);
  EXPECT_NEAR(DistanceFromCell(kHere), 0, 1e-4);
}

class Hints : public BoardTest {
 protected:
  bool WaitForHint() {
    // The hint comes after the configured interval; the extra tenth of a second allows for frames.
    // Only the first cell is watched, so it must be occupied.
    const float interval = DiContainer::Get<IConfigsService>()->GetHintsConfig().interval;
    return player.WaitFor([] { return IsHinted(kHere); }, interval + 0.1);
  }
};

TEST_F(Hints, PointOnlyAtPairsThatCanBeMerged) {
  struct Case {
    const char* kind;
    int locked;
    bool hinted;
  };
  // The number counts locked elements: 1 locks the first cell, 2 locks both. With both locked
  // neither can be dragged, so there is no hint; with one locked the other can still be dropped on
  // it. Trees get none even when free.
  for (const Case& c : {Case{"Garden#Tree", 0, false}, Case{"Garden#Seed", 2, false},
                        Case{"Garden#Seed", 1, true}}) {
    board.Clear();
    board.Put(c.kind, kHere, c.locked > 0);
    board.Put(c.kind, kThere, c.locked > 1);
    EXPECT_EQ(WaitForHint(), c.hinted) << c.kind << c.locked;
    EXPECT_EQ(IsHinted(kThere), c.hinted);
  }
}

TEST_F(Hints, EndByThemselvesByASelectionOrWithTheirElementAndThenComeAgain) {
  board.Put("Garden#Seed", kHere);
  board.Put("Garden#Seed", kThere);
  // A hint ends by running out, by a selection or by losing its partner. In the third case an
  // equal element returns at once, but the running hint must still stop.
  const Action endings[] = {[&] { player.Wait(2); }, [&] { board.Tap(kThere); },
                            [&] {
                              board.Remove(kThere);
                              board.Put("Garden#Seed", kThere);
                              player.Wait(0.1);
                            }};
  for (const Action& end : endings) {
    ASSERT_TRUE(WaitForHint());
    player.Wait(0.25);
    // The reference stays valid through all three endings, because the element on this cell is not
    // removed.
    const Transform& body = board.ViewAt(kHere)->GetView().IconContainer().GetTransform();
    // A quarter of a second in, the icon has visibly swollen. Afterwards its scale must be exactly
    // 1, so that repeated hints do not add up.
    EXPECT_GT(body.LocalScale().x, 1.1);
    end();
    EXPECT_FALSE(IsHinted(kHere));
    EXPECT_EQ(body.LocalScale().x, 1);
  }
  EXPECT_TRUE(WaitForHint());
}

}  // namespace
}  // namespace paws::merge
