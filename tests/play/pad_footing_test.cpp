#include <functional>

#include <fmt/format.h>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/purchase/table_zone_ad_button_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/waiting_indicator_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/render/world/model.h"
#include "platform/render/world/model_renderer.h"

namespace paws::clinic {
namespace {

/// How far the player's shoes reach from where it stands, in a direction on the floor, as its model
/// (Models/People/Parts/Body) has them seen from above: a ball on each side, 0.4 out and 0.16 ahead
/// of the middle, 0.7 across and 1 long.
float FeetReach(Vec2 direction, Vec2 facing) {
  constexpr float kOut = 0.4F;
  constexpr float kAhead = 0.16F;
  constexpr Vec2 kHalf{0.35F, 0.5F};  // across, along
  const Vec2 unit = glm::normalize(direction);
  const float ahead = glm::dot(unit, glm::normalize(facing));
  const float aside = std::sqrt(std::max(0.0F, 1 - ahead * ahead));
  return kAhead * ahead + kOut * aside + glm::length(kHalf * Vec2(aside, ahead));
}

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }
Vec2 PlayerAt() { return Ground(Vet().GetTransform().Position()); }

/// One of the four ways onto a spot, as the screen shows it: from above comes down the screen.
struct Side {
  const char* name;
  Vec2 out;  ///< from the spot's middle towards this side
};
const Side kAbove{"the top", {0, 1}};
const Side kBelow{"the bottom", {0, -1}};
const Side kLeft{"the left", {-1, 0}};
const Side kRight{"the right", {1, 0}};

/// What the player sees of a pad, a ring or a mat on the floor, and whether it takes the player to
/// be standing on it: a pad offers what it sells, the secretary's ring fills, a dispenser's mat
/// counts down to the next item, the money stack's mat hands over its money.
struct Spot {
  std::string name;
  Vec2 centre{0};
  Vec2 half{0};      ///< of a pad's face or a mat
  float radius = 0;  ///< of a ring's rim
  std::function<bool()> isOpen;
  /// Gives it something to answer the player with.
  std::function<void()> ready = [] {};
  /// The secretary's window, once the player has stood there long enough.
  bool opensWindow = false;

  /// How far a point lies out from the edge on that side, along the side's axis.
  float OutFrom(const Side& side, Vec2 point) const {
    const float edge = radius > 0 ? radius : glm::dot(glm::abs(side.out), half);
    return glm::dot(point - centre, side.out) - edge;
  }
  Vec2 EdgeMiddle(const Side& side) const { return centre + side.out * -OutFrom(side, centre); }
};

Spot PadOf(std::string name, const Purchasable& purchase) {
  const PurchaseAreaBehaviour* pad = purchase.Pad();
  if (pad == nullptr || pad->IsBlocked()) throw DriveError(name + " is not on sale");
  const auto& face = static_cast<const RectTransform&>(pad->Object().Find("Face")->GetTransform());
  const Rect local = face.LocalRect();
  const Vec2 a = Ground(face.TransformPoint(Vec3(local.min, 0)));
  const Vec2 b = Ground(face.TransformPoint(Vec3(local.max, 0)));
  return {.name = std::move(name),
          .centre = (a + b) / 2.0F,
          .half = glm::abs(b - a) / 2.0F,
          .isOpen = [target = &purchase] {
            const auto& panel = Named<TableZoneAdButtonBehaviour>("PurchasePanel");
            return panel.IsActive() && panel.PurchaseObject() == target;
          }};
}

UISecretaryWindow& SecretaryWindow() { return UIController::GetPage<UISecretaryWindow>(); }

/// Prefabs/Art/Ring is 5 across.
constexpr float kRingRim = 2.5F;

Spot SecretaryRing() {
  const SceneObject& ring = Named("Room1/SecretaryRing");
  return {.name = "the secretary's ring",
          .centre = Ground(ring.GetTransform().Position()),
          .radius = kRingRim,
          .isOpen =
              [fill = Ref<Transform>(&ring.Find("Fill")->GetTransform())] {
                return fill->LocalScale().x > 0 || SecretaryWindow().IsPageDisplayed();
              },
          .opensWindow = true};
}

Spot DispenserMat() {
  const SceneObject& mat = Named("Room1/SoapDispenser/Mat");
  return {.name = "a dispenser's mat",
          .centre = Ground(mat.GetTransform().Position()),
          .radius = kRingRim * mat.GetTransform().LocalScale().x,
          .isOpen = [indicator = Ref<WaitingIndicatorBehaviour>(&Named<WaitingIndicatorBehaviour>(
                         "Room1/SoapDispenser/Wait"))] { return indicator->IsActive(); }};
}

/// With money lying on it.
Spot MoneyMat() {
  const SceneObject& mat = Named("Room1/MoneyStack/Mat");
  const ModelPart& sheet =
      *mat.Get<ModelRenderer>()->GetModel()->Limbs().front().Pieces().front().part;
  const Ref<MoneyStackBehaviour> stack = &Named<MoneyStackBehaviour>("Room1/MoneyStack");
  return {.name = "the money stack's mat",
          .centre = Ground(mat.GetTransform().Position()),
          .half = Vec2(sheet.size.x, sheet.size.z) / 2.0F,
          .isOpen = [stack] { return stack->CollectedMoney() == 0; },
          .ready = [stack] { stack->AddMoney(MoneyStackBehaviour::kMoneyForStack); }};
}

/// Each kind of pad, ring and mat, with the sides from which the room lets the player walk onto it,
/// and those along which it leaves room to pass.
struct Case {
  Spot spot;
  std::vector<Side> onto;
  std::vector<Side> along;
};

std::vector<Case> Cases() {
  Zone& nextRoom = Named<Zone>("Room2");
  nextRoom.Unlock();
  const std::vector<Side> all = {kAbove, kBelow, kLeft, kRight};
  const std::vector<Side> notBelow = {kAbove, kLeft, kRight};
  const std::vector<Side> notRight = {kAbove, kBelow, kLeft};
  const std::vector<Side> notAbove = {kBelow, kLeft, kRight};
  return {
      {PadOf("a table's pad", Named<TableBehaviour>("Room1/Table3")), all, all},
      // The barrier of its row is below it.
      {PadOf("a row's pad", Named<TableZoneBehaviour>("Room1/Row2")), notBelow, notBelow},
      // The wall is right of it.
      {PadOf("a room's pad", nextRoom), notRight, notRight},
      // The desk is above it.
      {SecretaryRing(), notAbove, notAbove},
      // The dispenser is above it, and its neighbours' mats are close on either side.
      {DispenserMat(), notAbove, {kBelow}},
      {MoneyMat(), all, all},
  };
}

/// Just inside or just outside an edge, as the player would judge it.
constexpr float kJust = 0.15F;
/// The keys, a drag and the stick all push the one joystick: half way, so that a frame's stride is
/// short.
constexpr float kPush = 0.5F;
constexpr int kMostFrames = 600;

DriverOptions Sized(DriverOptions options, glm::ivec2 size) {
  options.size = size;
  return options;
}

/// The real game in the test's own process, in the window's shape, with the clinic running.
class PadFooting : public testing::TestWithParam<glm::ivec2> {
 protected:
  PadFooting() { EnterClinic(player); }

  /// Puts the player there, facing that way, clear of whatever it stood on and with empty hands,
  /// and the spot ready for it.
  void StandFacing(Vec2 place, Vec2 heading, const Spot& spot) {
    PlayerBehavior::DropItemsAndAnimals();
    Vet().LevelStart(Named("SpawnPoint").GetTransform().Position());
    player.Wait(0.1);
    Vet().LevelStart({place.x, 0, place.y});
    Vet().GetTransform().SetRotation(LookRotation({heading.x, 0, heading.y}));
    spot.ready();
    player.Wait(0.1);
  }

  /// Walks with the stick, a frame at a time, until `isThere`, and stops there.
  void WalkUntil(
      Vec2 heading, const std::function<bool()>& isThere,
      const std::function<void()>& eachFrame = [] {}) {
    for (int frame = 0; frame < kMostFrames && !isThere(); ++frame) {
      ASSERT_TRUE(player.TryPushStick(heading * kPush));
      player.Step();
      eachFrame();
    }
    player.ReleaseStick();
    player.Step();
    ASSERT_TRUE(isThere()) << "the player stopped at " << PlayerAt().x << "," << PlayerAt().y;
  }

  void CloseSecretaryWindow() {
    if (!SecretaryWindow().IsPageDisplayed()) return;
    player.TapWhenReady("SecretaryWindow/Close");
    ASSERT_TRUE(player.WaitFor([] { return !SecretaryWindow().IsPageDisplayed(); }, 2));
  }

  test::Installation game;
  Driver player{Sized(game.options, GetParam())};
};

TEST_P(PadFooting, EachPadAndRingOpensOnceTheFeetAreOnItFromEverySideThatCanBeWalked) {
  constexpr float kRunUp = 2;
  for (const auto& [spot, onto, along] : Cases()) {
    for (const Side& side : onto) {
      SCOPED_TRACE(fmt::format("{} from {}", spot.name, side.name));
      const Vec2 heading = -side.out;
      StandFacing(spot.EdgeMiddle(side) + side.out * kRunUp, heading, spot);
      ASSERT_FALSE(spot.isOpen());

      const auto toesOver = [&] {
        return FeetReach(heading, heading) - spot.OutFrom(side, PlayerAt());
      };
      WalkUntil(heading, [&] { return toesOver() >= kJust; });
      EXPECT_LT(toesOver(), 2 * kJust) << "the player went too far";
      const bool opened = player.WaitFor(spot.isOpen, 0.2);
      EXPECT_TRUE(opened) << "with the toes " << toesOver() << " over the edge";
      if (spot.opensWindow && opened) {
        EXPECT_TRUE(player.WaitFor([] { return SecretaryWindow().IsPageDisplayed(); }, 1.5));
        CloseSecretaryWindow();
      }
    }
  }
}

TEST_P(PadFooting, PassingAlongAnEdgeOpensItOnlyWhileTheFeetAreOverIt) {
  // Along the middle of each edge, where every spot leaves room.
  constexpr float kHalfWalk = 1.2F;
  for (const auto& [spot, onto, edges] : Cases()) {
    for (const Side& side : edges) {
      const Vec2 along(side.out.y, -side.out.x);
      const Vec2 middle = spot.EdgeMiddle(side);
      for (const float feetOver : {-kJust, kJust}) {
        SCOPED_TRACE(fmt::format("{}, along the edge at {} with the feet {} over it", spot.name,
                                 side.name, feetOver));
        const float out = FeetReach(side.out, along) - feetOver;
        StandFacing(middle + side.out * out - along * kHalfWalk, along, spot);

        bool opened = spot.isOpen();
        WalkUntil(
            along, [&] { return glm::dot(PlayerAt() - middle, along) >= kHalfWalk; },
            [&] { opened = opened || spot.isOpen(); });
        EXPECT_NEAR(spot.OutFrom(side, PlayerAt()), out, 0.01F) << "the player strayed";
        EXPECT_EQ(opened, feetOver > 0);
        CloseSecretaryWindow();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PadFooting,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(432, 1008),
                                         glm::ivec2(768, 1024)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                           return fmt::format("At{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace paws::clinic
