#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace paws::TimeExtensions {

std::chrono::sys_time<std::chrono::milliseconds> FromUnixTimeMilliseconds(int64_t milliseconds);

/// A countdown: "01:02:05", or "01:05" with no hours. Whole days are not shown.
std::string FormatTime(int64_t seconds);
std::string FormatTime(float seconds);
/// A length of time: "1h2m5s" or "1m", and empty for 0.
std::string FormatTime(int seconds);

}  // namespace paws::TimeExtensions
