/*
 * Chooses what the menu shows from one stored flag: the lesson while it is 0, the play button once
 * it is set. OnClickPlay makes the change and stores the flag.
 */
#include "shell/menu/tutorial_manager.h"

#include "platform/content/schema.h"
#include "platform/storage/prefs.h"

namespace paws::shell {

void TutorialManager::Describe(Schema<TutorialManager>& schema) {
  schema.Field("tutorialObjects", &TutorialManager::_tutorialObjects).Required();
  schema.Field("playButton", &TutorialManager::_playButton).Required();
  schema.Field("dailyrewardTutorial", &TutorialManager::_dailyrewardTutorial).Required();
  schema.Operation("OnClickPlay", &TutorialManager::OnClickPlay);
}

void TutorialManager::OnStarted() {
  const bool isDone = Prefs::GetInt(kDoneKey) != 0;
  _tutorialObjects->SetActive(!isDone);
  _dailyrewardTutorial->SetActive(!isDone);
  _playButton->SetActive(isDone);
}

void TutorialManager::OnClickPlay() {
  _tutorialObjects->SetActive(false);
  _playButton->SetActive(true);
  // Written only at this click, so a player who quits before it gets the lesson again at the next
  // start.
  Prefs::SetInt(kDoneKey, 1);
}

}  // namespace paws::shell
