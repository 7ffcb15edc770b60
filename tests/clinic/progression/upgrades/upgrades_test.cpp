/*
 * Drives a three-stage upgrade, built from JSON that is registered as a resource, up to its last
 * stage and through saved levels that lie outside its range. The upgrade is watched through its
 * event in one test and through the captured log in the other.
 */
#include "clinic/progression/upgrades/upgrades.h"

#include "platform/content/schema.h"
#include "support/testing.h"

namespace paws::clinic {
namespace {

PickUpSpeedUpgrade& ThreeStages() {
  Resources::Provide("Three", R"({"type": "PickUpSpeedUpgrade", "upgradeType": "PlayerPickUpTime",
    "upgrades": [{"price": 0}, {"price": 10}, {"price": 20}]})");
  return Resources::Load<PickUpSpeedUpgrade>("Three");
}

TEST(Upgrades, RiseToTheLastStageAndAnnounceEachChange) {
  PickUpSpeedUpgrade& upgrade = ThreeStages();
  std::vector<int> levels;
  UpgradesEventsHandler::OnUpgraded.Add(
      [&](UpgradeType, BaseUpgrade& changed) { levels.push_back(changed.UpgradeLevel()); });
  // The third call finds no further stage and raises no event, so the levels seen are 1, 2 and
  // then 0 from the reset.
  for (int i = 0; i < 3; ++i) upgrade.UpgradeStage();
  EXPECT_EQ(upgrade.NextStage(), nullptr);
  upgrade.ResetUpgrade();
  EXPECT_THAT(levels, testing::ElementsAre(1, 2, 0));
}

TEST(Upgrades, ASavedLevelOutsideTheStagesIsReportedAndActsAsTheNearest) {
  PickUpSpeedUpgrade& upgrade = ThreeStages();
  const test::LogCapture log;
  // With stages 0 to 2, level 5 acts as stage 2 and level -3 as stage 0, while Save still returns
  // the raw level.
  for (const auto& [level, price] : {std::pair{5, 20}, {-3, 0}}) {
    upgrade.Load({level, UpgradeType::PlayerPickUpTime});
    EXPECT_EQ(upgrade.GetCurrentStage().price, price);
    EXPECT_EQ(upgrade.Save().upgradeLevel, level);
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "[Perks]: Perk level is out of range!"), 2);
}

}  // namespace
}  // namespace paws::clinic
