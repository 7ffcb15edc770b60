#pragma once

#include "framework/bindable.h"
#include "platform/core/enum_names.h"

namespace paws {

enum class ConsumableOperationType { Multiply, Divide, Add, Subtract };
PAWS_ENUM_NAMES(ConsumableOperationType, Multiply, Divide, Add, Subtract)

namespace NumericExtensions {

/// Saturates instead of overflowing. Subtracting stops at 0, and dividing by 0 gives 0.
void ApplyOperation(Bindable<int>& target, ConsumableOperationType opType, int value,
                    bool holdValue = false);

}  // namespace NumericExtensions
}  // namespace paws
