/*
 * Steps through the first level's instructions, showing one at a time, and declares the panels of
 * the later prompts.
 */
#include "shell/puzzle/puzzle_tutorial.h"

#include "platform/content/schema.h"
#include "shell/puzzle_progress.h"

namespace paws::shell {

void TutorialGP::Describe(Schema<TutorialGP>& schema) {
  // The serving instruction is reached by its index, 5, so the list needs at least six entries.
  schema.Field("instructions", &TutorialGP::_instructions).Required().AtLeast(kServingStep + 1);
}

void TutorialGP::OnStarted() {
  if (!_instance) _instance = this;
  _instructions.front()->SetActive(true);
}

void TutorialGP::Tutorial() {
  if (PuzzleProgress::IsTutorialDone()) return;
  _instructions[_count]->SetActive(false);
  // Stops at the last index: with six instructions the count runs from 0 to 5, and a further call
  // hides and shows the last one again.
  _count = std::min(_count + 1, _instructions.size() - 1);
  _instructions[_count]->SetActive(true);
}

void TutorialEverything::Describe(Schema<TutorialEverything>& schema) {
  schema.Field("rewardTutorial", &TutorialEverything::rewardTutorial).Required();
  schema.Field("infoItems", &TutorialEverything::infoItems).Required();
  schema.Field("watchAd", &TutorialEverything::watchAd).Required();
  schema.Field("inventoryTutorial", &TutorialEverything::inventoryTutorial).Required();
}

}  // namespace paws::shell
