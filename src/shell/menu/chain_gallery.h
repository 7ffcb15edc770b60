#pragma once

#include "platform/content/template.h"

namespace paws::merge {
struct LevelConfig;
}

namespace paws::shell {

/// Fills a tab of the menu's reward list with a row for each chain of items, or of generators.
class ChainGallery final : public Component {
 public:
  static void Describe(Schema<ChainGallery>& schema);

 private:
  void OnCreated() override;

  const merge::LevelConfig* _level = nullptr;
  bool _generators = false;
  /// Holds a text "Name", and an object "Steps" under which the pictures go.
  Template _row;
  Template _step;
};

}  // namespace paws::shell
