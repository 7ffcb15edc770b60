/*
 * Registers the merge board's types so that content can name them: the field and its elements,
 * effect configs, the HUD, panels and windows. RegisterTypes calls it after the platform, UI,
 * framework and merge lists, and before the content folders are set. A new board type that content
 * names has to be added to one of the calls here.
 */
#include "app/types/types.h"
#include "merge/board/effects/effect_configs.h"
#include "merge/board/elements/generator_element.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_presenter.h"
#include "merge/board/hud/hud_panels.h"
#include "merge/board/info_panel/element_info_entries.h"
#include "merge/board/info_panel/element_info_panel_component.h"
#include "merge/board/panels/elements_stock_component.h"
#include "merge/board/panels/inventory_panel_component.h"
#include "merge/board/panels/notices.h"
#include "merge/board/windows/element_info_items.h"
#include "merge/board/windows/element_info_window.h"
#include "merge/board/windows/inventory_cells.h"
#include "merge/board/windows/inventory_window.h"
#include "merge/board/windows/user_info_window.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterBoardTypes() {
  using namespace merge;
  TypeRegistry::Add<FieldView, FieldCellComponent>();
  TypeRegistry::Add<FieldElementView, FieldElementGeneratorView, GeneratorTimerComponent,
                    FieldElementAnimationController, FieldElementStateMachineBehaviour>();
  TypeRegistry::Add<JumpEffectConfig, MoveEffectConfig, MoveToUiEffectConfig>();
  TypeRegistry::Add<HudComponent, HudTargetComponent, ProgressComponent, EnergyComponent,
                    SoftCurrencyComponent, HardCurrencyComponent>();
  TypeRegistry::Add<TopPanelComponent, ElementsStockComponent, ChargingMessage, NotEnoughCash>();
  // The panel comes with its entry types, each a class of its own, so a new kind of entry needs
  // its own name in this call.
  TypeRegistry::Add<ElementInfoPanelComponent, ElementCommonInfo, ElementDeleteInfo,
                    ElementSellInfo, ElementUnlockInfo, ElementSplitInfo, ElementOpenInfo,
                    ElementSpeedUpOpeningInfo, ElementSpeedUpChargingInfo,
                    ElementSkipChargingWatchAd>();
  // The inventory has both a panel and a window, and each has an item type of its own, so content
  // must name the one that belongs to its parent.
  TypeRegistry::Add<InventoryPanelComponent, InventoryPanelItemComponent, InventoryWindow,
                    InventoryWindowItemComponent, InventoryWindowPaidCellComponent>();
  TypeRegistry::Add<UserInfoWindow, UserProgressComponent>();
  TypeRegistry::Add<ElementInfoWindow, ElementInfoItemComponent, ElementInfoItemsPanelComponent>();
}

}  // namespace paws
