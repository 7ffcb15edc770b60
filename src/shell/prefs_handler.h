#pragma once

#include <string>

namespace paws::shell {

/// The sound switches, and the pending balance that the puzzle takes over when it starts.
class PrefsHandler {
 public:
  static constexpr const char* kCoinsKey = "Coins";
  static constexpr const char* kGemsKey = "Gems";
  static constexpr const char* kEnergyKey = "Energy";

  /// 1 for on, which is the default, and 0 for off.
  static int Music();
  static void Music(int value);
  static int Sound();
  static void Sound(int value);

  /// Without an amount, each of these only reads the pending balance.
  static int AddCoins();
  static void AddCoins(int coins);
  static int AddGems();
  static void AddGems(int gems);
  static int AddEnergy();
  static void AddEnergy(int energy);

  static void LoadScene(std::string scene);
};

}  // namespace paws::shell
