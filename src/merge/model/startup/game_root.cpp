/*
 * Binds the puzzle's services, models and windows, then starts the game with a single message. The
 * bindings are made in OnInstall, and Run relies on them when it asks the container for the
 * message bus. The start message reaches GameService, which loads the saves. When the scene goes,
 * the container is emptied.
 */
#include "merge/model/startup/game_root.h"

#include "framework/windows/window_factory.h"
#include "framework/windows/window_system.h"
#include "merge/board/effects/effects_factory.h"
#include "merge/board/factories/element_info_factory.h"
#include "merge/board/factories/field_element_visual_factory.h"
#include "merge/board/factories/field_factory.h"
#include "merge/board/factories/icon_factory.h"
#include "merge/board/factories/inventory_factory.h"
#include "merge/board/field/field_logic.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/board/hints/hints_manager.h"
#include "merge/board/windows/element_info_window.h"
#include "merge/board/windows/inventory_window.h"
#include "merge/board/windows/user_info_window.h"
#include "merge/model/actions/element_service.h"
#include "merge/model/actions/info_panel_service.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/field/field_element_factory.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/generators/generator_service.h"
#include "merge/model/player/currency_service.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/energy_service.h"
#include "merge/model/player/evolutions_service.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/player/user_progress_service.h"
#include "merge/model/player/user_service.h"
#include "merge/model/rules/game_field_actions_service.h"
#include "merge/model/saves/game_load_service.h"
#include "merge/model/saves/save_policies.h"
#include "merge/model/startup/game_service.h"
#include "merge/model/startup/game_service_model.h"

namespace paws::merge {
namespace {

// The comma fold runs from left to right, so the order of the template arguments is the order of
// registration.
template <class... Services>
void BindInterfaces() {
  (DiContainer::RegisterInterfacesFor<Services>().AsSingleton(), ...);
}

// For classes that are asked for by their own type, as GameService asks for GameServiceModel.
template <class... Models>
void BindThemselves() {
  (DiContainer::Register<Models>().AsSingleton(), ...);
}

}  // namespace

// Services hear a message in the order they were set up, which follows this one. The bus comes
// first, since setting it up drops every listener.
void GameRoot::OnInstall() {
  BindInterfaces<MessageBus, GameService, GameFieldService, GameFieldActionsService,
                 GameSaveEveryIntervalService, UserService, UserProgressService, InventoryService,
                 EnergyService, GeneratorService, InfoPanelService, CurrencyService, ElementService,
                 ElementsStockService, EvolutionsService, FieldLogic>();
  BindInterfaces<EffectsFactory, EffectsManager, ConfigsService, ConfigProcessor, GameLoadService,
                 ResourcesLoaderService, FieldElementVisualFactory, FieldElementFactory,
                 FieldFactory, InventoryFactory, ElementInfoFactory, IconFactory, HintsManager>();
  // Singletons, so that all who ask share one instance: PrepareFieldCommand fills the
  // FieldLogicModel that CheckEvolutionsProgressCommand later reads.
  BindThemselves<FieldLogicModel, GameServiceModel, UserServiceModel, InventoryServiceModel,
                 ElementsStockServiceModel>();
  // The strategy bound here decides the format on disk. With BinaryFormatterStrategy in its place,
  // existing JSON saves would no longer decode, since it expects CBOR.
  BindInterfaces<WindowsSystem, WindowFactory, JsonSerializeStrategy>();
}

void GameRoot::Run() {
  // The windows are registered before the start message, so that whatever it sets off can already
  // find them.
  WindowsStorage::Register<InventoryPresenter, InventoryWindow>("Inventory/InventoryWindow",
                                                                "Main");
  WindowsStorage::Register<UserInfoPresenter, UserInfoWindow>("UserProgress/UserInfoWindow",
                                                              "Main");
  WindowsStorage::Register<ElementInfoPresenter, ElementInfoWindow>("ElementInfo/ElementInfoWindow",
                                                                    "Popup");
  // Comes last, because its listener begins loading at once and needs the bindings complete.
  DiContainer::Get<IMessageBus>()->Fire<StartGameMessage>();
}

// The container is static, so without this its contents would outlast the scene.
void GameRoot::OnDestroyed() { DiContainer::Clear(); }

}  // namespace paws::merge
