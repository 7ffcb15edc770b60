#pragma once

#include <string_view>

namespace paws {

/// The game's version, such as "1.0.0".
std::string_view Version();

}  // namespace paws
