#include "shell/rewards/roulette.h"

#include "merge/model/configs/element_config.h"
#include "platform/ui/image.h"
#include "shell/prefs_handler.h"
#include "shell/rewards/reward_list.h"
#include "shell/shell_test.h"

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

TEST_F(RouletteTest, TheFirstSpinIsFreeAndEachSpinPaysOnce) {
  OpenMenu();
  Tap("SpinButton");
  Tap("FreeSpin");
  EXPECT_EQ(Prefs::GetInt("Spin"), 1);
  EXPECT_FALSE(IsShown("FreeSpin"));
  player->Wait(1);
  Named("SpinPanel/Wheel").Require<Roulette>().Rotate();
  player->Tap("SpinPanel/Window/Close");
  player->Until("PrizePanel/Action", 3.2);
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

}  // namespace
}  // namespace paws::shell
