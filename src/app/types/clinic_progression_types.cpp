#include "app/types/types.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterClinicProgressionTypes() { TypeRegistry::Add<>(); }

}  // namespace paws
