#pragma once

namespace paws::shell {

/// Has the platform make its first web view while the splash is up.
class WebviewWarmer {
 public:
  /// Returns at once. Once the warm-up has ended, another call does nothing.
  static void PreWarming();
  /// The warm-up has ended, well or badly.
  static bool IsOpertaionCompleted();
};

}  // namespace paws::shell
