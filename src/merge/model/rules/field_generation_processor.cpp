/*
 * Answers a second tap on a generator with a new item or with a refusal. ProcessClick runs its
 * checks in order, energy, free cell, then a candidate item, and the first that fails decides what
 * the player is told. Nothing is spent until Drop, which creates the item, updates the generator,
 * takes the energy and then announces the new element.
 */
#include "merge/model/rules/field_generation_processor.h"

#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/board/panels/notices.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/generators/generator_timing.h"
#include "merge/model/messages.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/puzzle_keys.h"
#include "platform/core/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"

namespace paws::merge {

FieldGenerationProcessor::FieldGenerationProcessor() { Injector()(_user, _fieldService); }

void FieldGenerationProcessor::ProcessClick(FieldCellComponent& cell) {
  const FieldElementPtr generator = TappedAgain(cell);
  if (!generator || !generator->generatorParameters) return;
  if (generator->generatorOpenParameters) return Log::Info("Generator should be open or opening.");
  if (_user->energy.Value() < 1) {
    if (auto* manager = shell::GameManager::Instance()) manager->ShowRestoreEnergyPanel();
    return;
  }
  const std::optional<GridPoint> target = _fieldService->GetFreeCell();
  if (!target) return RefuseForFullField();
  // An empty generator and one without a candidate both come out as null, and both are answered as
  // charging.
  const GeneratableElement* candidate =
      generator->IsEmptyGenerator()
          ? nullptr
          : FieldGeneratorElementExtensions::GetCandidateToGenerate(*generator);
  if (candidate == nullptr) return RefuseForCharging(generator->Point());
  Drop(*generator, *candidate->element, *target);
}

void FieldGenerationProcessor::Drop(FieldElement& generator, const ElementConfig& item,
                                    GridPoint target) {
  // Copied first because the generator may be removed below, while its cell is still needed as the
  // item's starting position.
  const GridPoint point = generator.Point();
  const FieldElementPtr element = _fieldService->CreateNewElement(
      &item, target, generator.Config().GeneratorSettings().generateBlocked);
  if (FieldGeneratorElementExtensions::TryGenerate(generator).value()) {
    _messageBus->Fire(CheckGeneratorMessage{.generatorPoint = point});
  } else {
    _messageBus->Fire(RemoveElementMessage{.removeAtPoint = point});
  }
  // ProcessClick lets only a balance of 1 or more through, so the smallest that can be spent goes
  // from 1 to 0.
  _user->energy.SetValue(_user->energy.Value() - 1);
  shell::AudioManager::Instance().GeneratorClick();
  Prefs::SetInt(PuzzleKeys::kAnimation, 1);
  AdvanceTutorial();
  _messageBus->Fire(CreateElementMessage{
      .newElement = element, .fromPosition = _field->GetPosition(point), .toPoint = target});
}

void FieldGenerationProcessor::RefuseForFullField() const {
  if (auto* manager = shell::GameManager::Instance()) manager->FieldFullCall();
  Log::Info("Generation impossible. Field is full.");
  _messageBus->Fire(FieldFullMessage());
}

void FieldGenerationProcessor::RefuseForCharging(GridPoint point) const {
  Log::Info("Generation impossible. Generator charging.");
  if (auto* manager = shell::GameManager::Instance()) manager->TutorialWAtchAd();
  ChargingMessage::Show();
  _messageBus->Fire(GeneratorBusyMessage{.point = point});
}

void FieldGenerationProcessor::AdvanceTutorial() {
  FieldCellComponent::Tutorial();
  // Raised before it is stored, so the first drop writes 1 and the second 2; once the tutorial is
  // done the count stands still.
  if (!shell::PuzzleProgress::IsTutorialDone())
    Prefs::SetInt(PuzzleKeys::kCheckHandIndex, ++_counter);
}

}  // namespace paws::merge
