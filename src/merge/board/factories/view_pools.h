#pragma once

#include "platform/scene/callback_pool.h"

namespace paws::merge {

/// The board's element views and icons are pooled by kind, so that they could be used again; but
/// the board destroys every view it removes, so each still costs a new copy.
inline constexpr PoolLimits kViewPoolLimits{
    .collectionCheck = true, .defaultCapacity = 2, .maxSize = 20};

}  // namespace paws::merge
