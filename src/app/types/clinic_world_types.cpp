/*
 * Registers the types of the clinic's world: the player, animals, visitors and nurses, sicknesses,
 * levels, money, zones and tables, items, the camera and effects. RegisterTypes calls it after the
 * shell's list and before the one for clinic progression. Databases such as AnimalsDatabase are
 * listed beside the behaviours, because content may name either kind.
 */
#include "app/types/types.h"
#include "clinic/world/animals/animal.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/camera/camera_framing.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/effects/animator_callback.h"
#include "clinic/world/effects/decorations.h"
#include "clinic/world/effects/floating_text_controller.h"
#include "clinic/world/effects/navigation_controller.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/game/game_controller.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/dispenser_ui.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/items/item_indicator_behaviour.h"
#include "clinic/world/items/pop_up_manager.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/currency_ui.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/money/price_gate.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/player/player_graphics.h"
#include "clinic/world/player/player_trigger.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/purchase/table_zone_ad_button_behaviour.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/sicknesses/sickness_behaviour.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/doors.h"
#include "clinic/world/zones/waiting_indicator_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "clinic/world/zones/zone_open_animation.h"
#include "platform/content/type_registry.h"

namespace paws {

// The using directive is kept inside the function, so that short names such as Item, Level, Zone
// and Water are not opened to the rest of paws.
void RegisterClinicWorldTypes() {
  using namespace clinic;
  TypeRegistry::Add<PlayerBehavior, PlayerGraphics, PlayerTrigger>();
  TypeRegistry::Add<AnimalsDatabase, AnimalBehaviour, AnimalSpawner>();
  TypeRegistry::Add<VisitorBehaviour, NurseBehaviour, CustomerBehaviour>();
  // Each sickness has a behaviour class of its own, in this call and the next two. Dirt and
  // infection come in a plain and a WithHat form, and content chooses between them by the type it
  // names.
  TypeRegistry::Add<SicknessDatabase, IceSicknessBehaviour>();
  TypeRegistry::Add<DirtSicknessBehaviour, DirtWithHatSicknessBehaviour>();
  TypeRegistry::Add<InfectionSicknessBehaviour, InfectionWithHatSicknessBehaviour>();
  TypeRegistry::Add<GameController, LevelController, LevelsDatabase, Level>();
  // CurrenciesController is more than a component for content to place: achievement rewards are
  // paid through its static Add.
  TypeRegistry::Add<CurrenciesController, CurrenciesDatabase, MoneyStackBehaviour>();
  TypeRegistry::Add<CurrenciesUIController, CurrencyUI, PriceGate>();
  // The two opening animations are separate types, so content selects one by its name.
  TypeRegistry::Add<Zone, FirstZoneOpenAnimation, SecondZoneOpenAnimation>();
  // Both door types are listed, so a door in content may be either.
  TypeRegistry::Add<DoorBehaviour, PhysicsDoorBehaviour, WaitingIndicatorBehaviour>();
  TypeRegistry::Add<PurchaseAreaBehaviour, PurchaseAreaAdTrigger, TableZoneAdButtonBehaviour>();
  TypeRegistry::Add<TableBehaviour, TableCorralBehaviour, TableZoneBehaviour>();
  TypeRegistry::Add<ItemController, Item, ItemsDatabase, ElementsDatabase>();
  // Items and elements each have an indicator type, just as each has a database in the call above.
  TypeRegistry::Add<ItemIndicatorBehaviour, ElementIndicatorBehaviour>();
  TypeRegistry::Add<DispenserBuilding, InteractableZoneBehaviour>();
  TypeRegistry::Add<DispenserUI, MedicinePanel, PurchaseItemsPanel, PopUpManager>();
  TypeRegistry::Add<CameraController, CameraFraming, GivesWayToDisplay, CameraDisabler>();
  TypeRegistry::Add<ParticlesController, NavigationController, AnimatorCallback, Rotate, Water>();
  TypeRegistry::Add<FloatingTextController, FloatingTextBehaviour, FloatingTextFollowBehaviour>();
}

}  // namespace paws
