/*
 * Describes the kinds of patient and the visitor and customer templates to the content loader, and
 * gives each kind's pool its home in the scene.
 */
#include "clinic/world/animals/animal.h"

#include "platform/content/schema.h"

namespace paws::clinic {

void Animal::Describe(Schema<Animal>& schema) {
  schema.Field("animalType", &Animal::animalType).Required();
  schema.Field("template", &Animal::pool).Required();
  schema.Field("carryingHeight", &Animal::carryingHeight).AtLeast(0);
  schema.Field("rewardAmount", &Animal::rewardAmount).AtLeast(0);
}

void AnimalsDatabase::Describe(Schema<AnimalsDatabase>& schema) {
  schema.Field("animals", &AnimalsDatabase::_animals).Required();
  schema.Field("visitorTemplates", &AnimalsDatabase::_visitorTemplates).Required();
  schema.Field("customerTemplates", &AnimalsDatabase::_customerTemplates).Required();
}

void AnimalsDatabase::Initialise(SceneObject& home) {
  // Taken by reference, since the home has to be set on the stored pools and not on copies.
  for (Animal& animal : _animals) animal.pool.SetHome(home);
}

}  // namespace paws::clinic
