#pragma once

#include "platform/core/enum_names.h"

namespace paws {

/// Where on the screen a banner sits.
enum class AdPosition { Top, Bottom, Center };
PAWS_ENUM_NAMES(AdPosition, Top, Bottom, Center)

}  // namespace paws
