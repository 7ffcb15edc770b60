#pragma once

namespace paws {

/// What the command line asked of the game's own code.
class LaunchOptions {
 public:
  /// Whether the boot runs without its waits.
  static bool SkipSplash() { return _skipSplash; }
  static void SetSkipSplash(bool skip) { _skipSplash = skip; }

 private:
  static inline bool _skipSplash = false;
};

}  // namespace paws
