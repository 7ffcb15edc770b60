/*
 * Draws the headings and rows of an achievements page, without keeping any count or claim itself.
 * The panel creates them from prefabs, calls Initialise for the parts that stay the same, and
 * passes in the current numbers each time it checks the store. A press of the claim button goes
 * back to the panel through the delegate given to Initialise.
 */
#include "clinic/progression/achievements/achievement_views.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

std::string Fraction(int part, int whole) {
  // A counter can run past its goal, so 7 of 5 reads "5/5", and a negative count reads "0/5". The
  // whole must not be negative, because std::clamp needs its lower bound to be no greater than its
  // upper.
  return fmt::format("{}/{}", std::clamp(part, 0, whole), whole);
}

}  // namespace

void AchievementHeading::Describe(Schema<AchievementHeading>& schema) {
  schema.Field("titleText", &AchievementHeading::_titleText).Required();
  schema.Field("progressText", &AchievementHeading::_progressText).Required();
  schema.Field("tickImage", &AchievementHeading::_tickImage).Required();
}

void AchievementHeading::Initialise(std::string_view title) {
  _titleText->SetText(std::string(title));
}

void AchievementHeading::ShowProgress(int progress, int total) {
  _progressText->SetText(Fraction(progress, total));
}

void AchievementRow::Describe(Schema<AchievementRow>& schema) {
  schema.Field("titleText", &AchievementRow::_titleText).Required();
  schema.Field("iconImage", &AchievementRow::_iconImage).Required();
  schema.Field("rewardText", &AchievementRow::_rewardText).Required();
  schema.Field("bar", &AchievementRow::_bar).Required();
  schema.Field("barText", &AchievementRow::_barText).Required();
  schema.Field("claimBtn", &AchievementRow::_claimBtn).Required();
  schema.Field("claimText", &AchievementRow::_claimText).Required();
  schema.Field("tickImage", &AchievementRow::_tickImage).Required();
}

void AchievementRow::Initialise(std::string title, std::string_view icon, int reward,
                                Delegate<> claim) {
  // The name is set first, because the next line moves the title away.
  Object().SetName(title);
  _titleText->SetText(std::move(title));
  _iconImage->SetSprite(Sprite::Load(icon));
  _rewardText->SetNumber(reward);
  _claimBtn->OnClick().Add(std::move(claim));
}

void AchievementRow::Show(State state, int count, int threshold) {
  // A Locked or Claimed row keeps its button, but it cannot be pressed.
  _claimBtn->SetInteractable(state == State::Claimable);
  _claimText->SetText(state == State::Locked      ? "Not yet"
                      : state == State::Claimable ? "Claim"
                                                  : "Claimed");
  // The tick already shows when the reward can be claimed, not just after it is taken.
  _tickImage->SetActive(state != State::Locked);
  // A claimed row is drawn as full whatever its counter says: a count of 2 for a goal of 5 becomes
  // "5/5" with a full bar.
  if (state == State::Claimed) count = threshold;
  // A goal of 1 is either met or not, so it has no partial progress for a bar to show.
  _bar->Object().SetActive(threshold > 1);
  // Without the casts this would be an integer division, and 3 of 5 would give 0 instead of 0.6.
  _bar->SetValue(static_cast<float>(count) / static_cast<float>(threshold));
  _barText->SetText(Fraction(count, threshold));
}

}  // namespace paws::clinic
