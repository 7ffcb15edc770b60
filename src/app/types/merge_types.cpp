#include "app/types/types.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterMergeTypes() { TypeRegistry::Add<>(); }

}  // namespace paws
