#pragma once

namespace paws {

/// Makes a web view ahead of time, so that the first advertisement does not stall the game.
class IWebViewWarmUp {
 public:
  virtual ~IWebViewWarmUp() = default;

  /// Throws when none can be made.
  virtual void CreateWebView() = 0;
};

}  // namespace paws
