/*
 * Draws from a 64-bit Mersenne Twister that each thread owns, so `Seed` affects only the calling
 * thread.
 */
#include "platform/core/random.h"

#include <random>

namespace paws {
namespace {

std::mt19937_64& Engine() {
  thread_local std::mt19937_64 engine(std::random_device{}());
  return engine;
}

}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

uint64_t Random::Bits() { return Engine()(); }

int Random::Range(int min, int end) {
  // The distribution includes both ends: `Range(0, 3)` gives 0, 1 or 2.
  return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Engine());
}

float Random::Range(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(Engine());
}

}  // namespace paws
