/*
 * Matches the board's elements against the kinds on the order cards, tints the cells that hold a
 * match and tells each card which of its kinds are present. The field model is fetched only once
 * the game has loaded, and a routine then repeats the scan until it is stopped. Removal runs the
 * other way, from a list of kinds or a cell to a message on the bus, followed by a save of the
 * field. Scan and delivery share one test, so a blocked or used-up element neither satisfies a
 * card nor is taken.
 */
#include "shell/orders/field_elemet_marker.h"

#include <algorithm>
#include <array>

#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/elements/field_element_view.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/messages.h"
#include "merge/model/saves/game_save_service.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/content/schema.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/puzzle_progress.h"

namespace paws::shell {
namespace {

using merge::GridPoint;

constexpr float kScanSeconds = 0.2F;
constexpr float kTutorialLockSeconds = 1.5F;
constexpr std::array<GridPoint, 3> kTutorialPieces{{{1, 2}, {1, 3}, {2, 3}}};
constexpr GridPoint kTutorialSign{2, 2};

// Kinds are compared by address, so an order and an element match only if both refer to the same
// config object.
bool CanBeDelivered(const merge::FieldElement& element, const merge::ElementConfig* kind) {
  return &element.Config() == kind && !element.infoParameters.isBlocked &&
         !element.infoParameters.isUsedUp;
}

}  // namespace

void FieldElemetMarker::Describe(Schema<FieldElemetMarker>& schema) {
  schema.Field("customerManager", &FieldElemetMarker::_customerManager).Required();
  schema.Field("tutorialSign", &FieldElemetMarker::_tutorialSign).Required();
}

void FieldElemetMarker::OnEnabled() { StartRoutine(BeginWhenLoaded()); }

Routine FieldElemetMarker::BeginWhenLoaded() {
  const auto* game = DiContainer::Get<merge::GameServiceModel>();
  co_await Until([game] { return game->isLoaded; });
  // The pointer is null until this point, and the scan, the lock and the removals all go through
  // it.
  _fieldLogicModel = DiContainer::Get<merge::FieldLogicModel>();
  FindAndMarkFieldElements();
  // The sign says that it makes way once the first order is served. On a board that outlives the
  // tutorial, such as one that starts afresh later, that happened long ago.
  if (PuzzleProgress::IsTutorialDone()) RemoveLeftoverSigns();

  // Only an unfinished tutorial on level 0 gets the lock; the scan started above runs in either
  // case.
  if (PuzzleProgress::Level() != 0 || PuzzleProgress::IsTutorialDone()) co_return;
  co_await Seconds(kTutorialLockSeconds);
  LockForTutorial();
}

void FieldElemetMarker::FindAndMarkFieldElements() {
  // Stopping the earlier routine first keeps a repeated call from leaving two scans running.
  DisableAutoFieldElementsRoutine();
  _markElementsDelayRoutine = StartRoutine(ScanRepeatedly());
}

Routine FieldElemetMarker::ScanRepeatedly() {
  for (;;) {
    Scan();
    co_await Seconds(kScanSeconds);
  }
}

void FieldElemetMarker::Scan() {
  const auto& elements = _fieldLogicModel->fieldElements;
  std::vector<GridPoint> points;
  for (Customer* customer : _customerManager->Customers()) {
    for (size_t i = 0; i < customer->Elements().size(); ++i) {
      const auto found = std::ranges::find_if(elements, [&](const auto& entry) {
        return CanBeDelivered(*entry.second, customer->Elements()[i]);
      });
      // Only the first match is tinted: with two equal pieces on the board, one cell is coloured.
      // Two cards that ask for the same kind both find that cell, and the point listed twice does
      // no harm below.
      if (found != elements.end()) points.push_back(found->first);
      customer->MarkElement(i, found != elements.end());
    }
  }
  // Cells without a match are set too, which clears the tint of a piece that has moved or gone by
  // the next pass, about 0.2 seconds later.
  for (const auto& [point, cell] : _fieldLogicModel->cellComponents) {
    cell->SetVisualColor(std::ranges::count(points, point) > 0);
  }
}

void FieldElemetMarker::LockForTutorial() {
  for (const auto& [point, element] : _fieldLogicModel->fieldElements) {
    // After a restart the lesson's pieces may be anywhere, and covering one could be a dead end.
    const bool isOfLesson = std::ranges::count(kTutorialPieces, point) > 0 ||
                            _customerManager->LeadsToAnOrder(*element);
    _fieldLogicModel->cellComponents.at(point)->FieldElementPresenter()->GetView().TutorialGridLock(
        !isOfLesson);
  }
}

void FieldElemetMarker::RemoveElementsFromGrid(const ElementKinds& kinds) {
  // Points are gathered first and deleted afterwards, so that a removal cannot change the map
  // while it is being walked.
  std::vector<GridPoint> points;
  for (const merge::ElementConfig* kind : kinds) {
    for (const auto& [point, element] : _fieldLogicModel->fieldElements) {
      if (CanBeDelivered(*element, kind)) points.push_back(point);
    }
  }
  for (const GridPoint point : points) DeleteElements(point);
}

void FieldElemetMarker::DeleteElements(GridPoint point) {
  // Lets a caller pass the same point twice, as happens when a kind is listed twice in a delivery.
  if (!_fieldLogicModel->ElementAt(point)) return;
  IMessageBus& bus = *DiContainer::Get<IMessageBus>();
  bus.Fire(merge::RemoveElementMessage{.removeAtPoint = point});
  bus.Fire<merge::ResetSelectionMessage>();
  DiContainer::Get<merge::IGameSaveService>()->Save(merge::GameSaveType::Field);
}

void FieldElemetMarker::RemoveLeftoverSigns() {
  std::vector<GridPoint> points;
  for (const auto& [point, element] : _fieldLogicModel->fieldElements) {
    if (&element->Config() == _tutorialSign) points.push_back(point);
  }
  for (const GridPoint point : points) DeleteElements(point);
}

void FieldElemetMarker::RemoveTutorialSign() {
  // A generator that was swapped onto the sign's cell is spared: later levels depend on it.
  const merge::FieldElementPtr element = _fieldLogicModel->ElementAt(kTutorialSign);
  if (element && !element->generatorParameters) DeleteElements(kTutorialSign);
}

}  // namespace paws::shell
