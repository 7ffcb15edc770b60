/*
 * Applies one arithmetic step to a bindable integer, working in 64 bits and saturating the result.
 */
#include "framework/helpers/numeric_extensions.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/math.h"

namespace paws::NumericExtensions {

void ApplyOperation(Bindable<int>& target, ConsumableOperationType opType, int value,
                    bool holdValue) {
  if (holdValue) target.Hold();
  // Widened first: 2,000,000,000 times 3 would not fit in an `int`.
  const int64_t current = target.Value();
  switch (opType) {
    case ConsumableOperationType::Multiply:
      return target.SetValue(Saturate(current * value));
    case ConsumableOperationType::Divide:
      // Division drops the fraction, so 7 by 2 gives 3.
      return target.SetValue(value == 0 ? 0 : Saturate(current / value));
    case ConsumableOperationType::Add:
      return target.SetValue(Saturate(current + value));
    case ConsumableOperationType::Subtract:
      // 5 minus 8 is -3, which becomes 0.
      return target.SetValue(std::max(0, Saturate(current - value)));
  }
}

}  // namespace paws::NumericExtensions
