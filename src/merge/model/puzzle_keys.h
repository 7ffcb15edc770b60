#pragma once

#include <string_view>

/// What the rules and the board share in the key-value store.
namespace paws::merge::PuzzleKeys {

/// 1 after a drop or a hint, 0 once a hint is reset.
inline constexpr std::string_view kAnimation = "animation";
/// The drops made during the first lesson.
inline constexpr std::string_view kCheckHandIndex = "CheckHandIndex";

}  // namespace paws::merge::PuzzleKeys
