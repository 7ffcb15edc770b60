/*
 * Finds free cells, makes new elements on request, and sets up the board when a LoadedGameMessage
 * arrives. It listens for that message between Initialize and Dispose; CreateField then has the
 * factory build the board on the main canvas and initializes the presenter.
 */
#include "merge/model/field/game_field_service.h"

#include "framework/helpers/list_extensions.h"
#include "merge/board/factories/field_factory.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/board/field/field_presenter.h"
#include "merge/model/field/field_element_factory.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/ui/canvas.h"

namespace paws::merge {

void GameFieldService::Introduce(Injector& inject) {
  inject(_elementFactory, _fieldFactory, _field, _game, _messageBus);
}

void GameFieldService::Initialize() {
  _messageBus->AddListener<LoadedGameMessage>(this, &GameFieldService::CreateField);
}

void GameFieldService::Dispose() {
  _messageBus->RemoveListener<LoadedGameMessage>(this, &GameFieldService::CreateField);
}

// Rows and columns are shuffled separately and the first gap wins, so the row is settled before
// the column. A full board costs a look at each cell.
std::optional<GridPoint> GameFieldService::GetFreeCell() const {
  const auto rows = ListExtensions::GenerateShuffledArray(_field->fieldHeight);
  const auto columns = ListExtensions::GenerateShuffledArray(_field->fieldWidth);
  for (const int row : rows) {
    for (const int column : columns) {
      if (!_field->fieldElements.contains({row, column})) return GridPoint{row, column};
    }
  }
  return std::nullopt;
}

FieldElementPtr GameFieldService::CreateNewElement(const ElementConfig* config, GridPoint point,
                                                   bool blocked) const {
  return _elementFactory->CreateFieldElement(config, point, blocked);
}

void GameFieldService::CreateField() {
  FieldPresenter* board = _fieldFactory->CreateField(_game->MainCanvas().Object());
  // Checked before Initialize, which would otherwise be called through a null pointer.
  if (board == nullptr) throw std::logic_error("The board's template is missing, or has no view");
  board->Initialize();
}

}  // namespace paws::merge
