#include "shell/rewards/roulette.h"

#include <fstream>
#include <optional>

#include "merge/model/configs/element_config.h"
#include "platform/physics/spin_body.h"
#include "platform/ui/image.h"
#include "shell/prefs_handler.h"
#include "shell/rewards/reward_list.h"
#include "shell/shell_test.h"
#include "support/lookup.h"

namespace paws::shell {
namespace {

class RouletteTest : public ShellTest {
 protected:
  /// Everything won since the last call, as "picture+amount" for each kind.
  std::string TakeWinnings() {
    std::string won;
    for (const auto& [icon, key] : {std::pair{"🪙", "Coins"}, {"💎", "Gems"}, {"⚡", "Energy"}}) {
      if (const int amount = Prefs::GetInt(key)) won += fmt::format("{}+{}", icon, amount);
      Prefs::DeleteKey(key);
    }
    const auto& elements = Resources::Load<RewardList>("Configs/RewardList").ElementsReward();
    for (; _elementsTaken < elements.size(); ++_elementsTaken) {
      won += elements[_elementsTaken]->CommonSettings().icon.Name() + "+1";
    }
    return won.empty() ? "😿Miss" : won;
  }

  static std::string Shown(const SceneObject& holder, const char* picture, const char* words) {
    return holder.Find(picture)->Require<Image>().GetSprite().Name() +
           holder.Find(words)->Require<Text>().GetText();
  }

 private:
  size_t _elementsTaken = 0;
};

TEST_F(RouletteTest, PaysWhatTheSegmentUnderThePointerShows) {
  OpenMenu();
  Tap("SpinButton");
  SceneObject& wheel = Named("SpinPanel/Wheel");
  const std::pair<float, int> stops[] = {{0, 0},   {20.5F, 0}, {21.5F, 1}, {61.5F, 1}, {62.5F, 2},
                                         {104, 2}, {106, 3},   {149, 3},   {151, 4},   {198, 4},
                                         {200, 5}, {247, 5},   {250, 6},   {294, 6},   {296, 7},
                                         {338, 7}, {339.5F, 0}};
  for (const auto& [angle, index] : stops) {
    wheel.GetTransform().SetLocalEuler({0, 0, angle});
    wheel.Require<Roulette>().GetReward();
    const SceneObject& segment = wheel.Child(index);
    const std::string won = TakeWinnings();
    EXPECT_EQ(won, Shown(segment, "Prize", "Words")) << angle;
    EXPECT_EQ(won, Shown(Named("PrizePanel"), "Picture", "Message")) << angle;
    const Vec3 outwards = segment.GetTransform().Rotation() * kUp;
    EXPECT_GT(outwards.y, std::cos(glm::radians(25.0F))) << angle;
  }
}

TEST_F(RouletteTest, TheFirstSpinIsFreeAndEachSpinPaidForPaysOnce) {
  OpenMenu();
  Tap("SpinButton");
  Tap("FreeSpin");
  EXPECT_EQ(Prefs::GetInt("Spin"), 1);
  EXPECT_FALSE(IsShown("FreeSpin"));
  player->Wait(1);
  // As the advertisement's button does while the wheel turns: it adds no torque, but the spin it
  // paid for is owed, and offered once the wheel has paid.
  Named("SpinPanel/Wheel").Require<Roulette>().Rotate();
  player->Tap("SpinPanel/Window/Close");
  player->Until("PrizePanel/Action", 3.2);
  EXPECT_EQ(TakeWinnings(), Shown(Named("PrizePanel"), "Picture", "Message"));
  Tap("PrizePanel/Action");
  Tap("FreeSpin");
  player->Until("PrizePanel/Action");
  EXPECT_EQ(TakeWinnings(), Shown(Named("PrizePanel"), "Picture", "Message"));
  Tap("PrizePanel/Action");

  Tap("AdSpin");
  player->Until("AdDone");
  EXPECT_FALSE(IsShown("PrizePanel"));
  Tap("AdDone");
  player->Until("PrizePanel/Action");
  player->Wait(10);
  EXPECT_EQ(TakeWinnings(), Shown(Named("PrizePanel"), "Picture", "Message"));
}

TEST_F(RouletteTest, TheWheelRestsDifferentlyForDifferentPlayers) {
  const auto restingAngle = [this](uint64_t seed) {
    game.options.seed = seed;
    return game.RunFor([](Driver& run) {
      run.TapWhenReady("SpinButton");
      return std::to_string(Named("SpinPanel/Wheel").GetTransform().LocalEuler().z);
    });
  };
  EXPECT_NE(restingAngle(1), restingAngle(100));
}

/// What the wheel has paid, as the store holds it, and whether a spin is offered.
std::string WheelLedger() {
  const std::string paid = fmt::format(
      "{} coins, {} gems, {} energy, won [{}]", Prefs::GetInt("Coins"), Prefs::GetInt("Gems"),
      Prefs::GetInt("Energy"), Prefs::GetString(RewardList::kWonKey));
  return test::IsShown("FreeSpin") ? paid + ", a spin offered" : paid;
}

struct Kill {
  const char* name;
  /// A spin after the free one, bought with an advertisement.
  bool isAdvertised = false;
  /// Where the wheel is made to stop, if anywhere. The kill comes that many seconds after the
  /// press, or after the payment if the wheel is made to stop.
  std::optional<float> stopAngle;
  double seconds = 0;
};

const Kill kKills[] = {
    {"HalfASecondIntoTheFreeSpin", false, {}, 0.5},
    {"TwoSecondsIntoTheFreeSpin", false, {}, 2},
    {"FourSecondsIntoTheFreeSpin", false, {}, 4},
    {"TwoSecondsIntoAnAdvertisedSpin", true, {}, 2},
    {"AsAnElementIsWon", false, 40, 0},
    {"AsNothingIsWon", false, 272, 0},
    {"AsAnAdvertisedSpinPays", true, 128, 0},
    {"AfterFiveGems", false, 10, 1.5},
    {"AfterTheFirstElement", false, 40, 1.5},
    {"AfterTenEnergy", false, 83, 1.5},
    {"AfterFiftyCoins", false, 128, 1.5},
    {"AfterTenGems", false, 175, 1.5},
    {"AfterTenCoins", false, 224, 1.5},
    {"AfterNothing", false, 272, 1.5},
    {"AfterTheSecondElement", false, 317, 1.5},
    {"AfterAnAdvertisedSpinsElement", true, 317, 1.5},
};

class RouletteKill : public testing::TestWithParam<Kill> {};

// The spin and its prize reach the disk together. A kill while the wheel turns leaves the spin to
// be made again; once the wheel has paid, the prize is kept and the spin spent, within a second.
TEST_P(RouletteKill, LeavesTheSpinUnusedOrItsPrizeKept) {
  const Kill& kill = GetParam();
  test::Installation game;
  const auto openWheel = [](Driver& player) {
    Prefs::SetInt(TutorialManager::kDoneKey, 1);
    player.TapWhenReady("SpinButton", 15);
    player.Wait(0.5);
  };
  const std::string before = game.RunFor([&](Driver& player) {
    openWheel(player);
    if (kill.isAdvertised) {
      player.Tap("FreeSpin");
      player.TapWhenReady("PrizePanel/Action", 10);
      player.Wait(1);
    }
    return WheelLedger();
  });
  const std::string unused = before.substr(0, before.find(", a spin")) + ", a spin offered";
  const std::filesystem::path paid = game.DataPath().parent_path() / "paid";
  game.RunAndKill([&](Driver& player) {
    openWheel(player);
    if (kill.isAdvertised) {
      player.TapWhenReady("AdSpin");
      player.TapWhenReady("AdDone");
    } else {
      player.TapWhenReady("FreeSpin");
    }
    if (kill.stopAngle) {
      SceneObject& wheel = Named("SpinPanel/Wheel");
      player.WaitFor([&] { return wheel.Require<SpinBody>().AngularVelocity() == 0; }, 10);
      wheel.GetTransform().SetLocalEuler({0, 0, *kill.stopAngle});
      player.Until("PrizePanel/Action");
      std::ofstream(paid) << WheelLedger();
    }
    player.Wait(kill.seconds);
  });
  const std::string found = game.RunFor([&](Driver& player) {
    openWheel(player);
    return WheelLedger();
  });
  std::string won;
  std::getline(std::ifstream(paid), won);
  if (!kill.stopAngle) {
    EXPECT_EQ(found, unused) << "before: " << before;
  } else if (kill.seconds < 1) {
    EXPECT_THAT(found, testing::AnyOf(unused, won)) << "before: " << before;
  } else {
    EXPECT_EQ(found, won) << "before: " << before;
  }
}

INSTANTIATE_TEST_SUITE_P(, RouletteKill, testing::ValuesIn(kKills),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace paws::shell
