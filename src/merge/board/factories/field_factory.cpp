/*
 * Builds the board's view with its presenter, and the single cells of its grid, from templates
 * that the resources service looks up by path. Introduce must run first, as both methods use that
 * service.
 */
#include "merge/board/factories/field_factory.h"

#include "merge/board/factories/copy_of.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_presenter.h"
#include "merge/model/configs/configs_service.h"

namespace paws::merge {
namespace {

constexpr std::string_view kFieldPath = "Prefabs/Field/FieldContainer";
constexpr std::string_view kOddCellPath = "Prefabs/Field/FieldCellOdd";
constexpr std::string_view kEvenCellPath = "Prefabs/Field/FieldCellEven";

}  // namespace

void FieldFactory::Introduce(Injector& inject) { inject(_resources); }

FieldPresenter* FieldFactory::CreateField(SceneObject& parent) {
  auto* view = CopyOf<FieldView>(_resources->GetObject(kFieldPath), parent);
  if (view == nullptr) return nullptr;
  auto& presenter = view->Attach<FieldPresenter>();
  view->Initialize();
  return &presenter;
}

FieldCellComponent* FieldFactory::CreateFieldCell(SceneObject& parent, GridPoint gridPoint) {
  // Neighbours differ by one in x or y, so their parity differs: (2, 3) sums to 5 and is odd, (2,
  // 2) to 4 and is even. Comparing with 0 also works for negative sums, where the remainder is -1.
  const bool isOdd = (gridPoint.x + gridPoint.y) % 2 != 0;
  const Template original = _resources->GetObject(isOdd ? kOddCellPath : kEvenCellPath);
  auto* cell = CopyOf<FieldCellComponent>(original, parent);
  if (cell != nullptr) cell->Initialize(gridPoint);
  return cell;
}

}  // namespace paws::merge
