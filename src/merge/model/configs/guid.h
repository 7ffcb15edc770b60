#pragma once

#include <string>

namespace paws::merge {

/// A random identifier: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();

}  // namespace paws::merge
