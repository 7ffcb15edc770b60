/*
 * Hands out the version text that the build supplies as PAWS_VERSION, which CommandLine shows for
 * --version.
 */
#include "app/version.h"

namespace paws {

std::string_view Version() { return PAWS_VERSION; }

}  // namespace paws
