/*
 * Calls the list of each layer once, from the platform up to the clinic, so that UseAssets has a
 * single call to make.
 */
#include "app/types/types.h"

namespace paws {

void RegisterTypes() {
  RegisterPlatformTypes();
  RegisterUiTypes();
  RegisterFrameworkTypes();
  RegisterMergeTypes();
  RegisterBoardTypes();
  RegisterShellTypes();
  RegisterClinicWorldTypes();
  RegisterClinicProgressionTypes();
}

}  // namespace paws
