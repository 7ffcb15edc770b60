#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace paws {

/// Unix seconds as ISO 8601 in UTC, such as "2024-02-29T13:05:09Z". Years stop at 0 and 9999.
std::string FormatIsoDate(int64_t unixSeconds);

/// The reverse of FormatIsoDate; nothing for any other text or for a day that does not exist.
std::optional<int64_t> ParseIsoDate(std::string_view text);

}  // namespace paws
