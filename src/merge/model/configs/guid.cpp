/*
 * Prints two 64-bit draws as 16 zero-padded digits each, then inserts the hyphens from left to
 * right, so each offset counts those already placed.
 */
#include "merge/model/configs/guid.h"

#include <fmt/format.h>

#include "platform/core/random.h"

namespace paws::merge {

std::string NewGuid() {
  const uint64_t high = Random::Bits();
  std::string text = fmt::format("{:016x}{:016x}", high, Random::Bits());
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace paws::merge
