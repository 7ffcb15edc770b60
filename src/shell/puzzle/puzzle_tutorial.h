#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace paws::shell {

/// The instructions of the first level, which move on with every drop and every merge.
class TutorialGP final : public Component {
 public:
  static void Describe(Schema<TutorialGP>& schema);
  /// Null while the puzzle is not loaded.
  static TutorialGP* Instance() { return _instance; }

  /// Shows the next instruction; the last one stays.
  void Tutorial();
  void HideServingInstruction() { _instructions[kServingStep]->SetActive(false); }

 private:
  static constexpr size_t kServingStep = 5;

  void OnStarted() override;

  static inline Ref<TutorialGP> _instance;

  std::vector<Ref<SceneObject>> _instructions;
  size_t _count = 0;
};

/// The prompts that explain one thing each, later in the game.
struct TutorialEverything final : Component {
  static void Describe(Schema<TutorialEverything>& schema);

  Ref<SceneObject> rewardTutorial;
  Ref<SceneObject> infoItems;
  Ref<SceneObject> watchAd;
  Ref<SceneObject> inventoryTutorial;
};

}  // namespace paws::shell
