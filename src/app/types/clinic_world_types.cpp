#include "app/types/types.h"
#include "clinic/world/animals/animal.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/player/player_graphics.h"
#include "clinic/world/player/player_trigger.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/sicknesses/sickness_behaviour.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterClinicWorldTypes() {
  TypeRegistry::Add<clinic::PlayerBehavior, clinic::PlayerGraphics, clinic::PlayerTrigger>();
  TypeRegistry::Add<clinic::AnimalsDatabase, clinic::AnimalBehaviour, clinic::AnimalSpawner>();
  TypeRegistry::Add<clinic::VisitorBehaviour, clinic::NurseBehaviour, clinic::CustomerBehaviour>();
  TypeRegistry::Add<clinic::SicknessDatabase, clinic::IceSicknessBehaviour>();
  TypeRegistry::Add<clinic::DirtSicknessBehaviour, clinic::DirtWithHatSicknessBehaviour>();
  TypeRegistry::Add<clinic::InfectionSicknessBehaviour,
                    clinic::InfectionWithHatSicknessBehaviour>();
}

}  // namespace paws
