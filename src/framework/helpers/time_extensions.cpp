/*
 * Turns counts of seconds into display text, where the argument's type picks the style: clock
 * digits for `int64_t` and `float`, unit letters for `int`.
 */
#include "framework/helpers/time_extensions.h"

#include <algorithm>

#include <fmt/format.h>

namespace paws::TimeExtensions {
namespace {

/// The duration without its whole days.
std::chrono::hh_mm_ss<std::chrono::seconds> Split(int64_t seconds) {
  // Negative input counts as 0. 90,061 seconds is one day and 01:01:01, and only the latter is
  // kept.
  return std::chrono::hh_mm_ss(std::chrono::seconds(std::max<int64_t>(seconds, 0)) %
                               std::chrono::days(1));
}

}  // namespace

std::chrono::sys_time<std::chrono::milliseconds> FromUnixTimeMilliseconds(int64_t milliseconds) {
  return std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds));
}

std::string FormatTime(int64_t seconds) {
  const auto time = Split(seconds);
  const auto text = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
  return time.hours().count() > 0 ? fmt::format("{:02}:{}", time.hours().count(), text) : text;
}

// The cast drops the fraction, so 59.9 shows as "00:59".
std::string FormatTime(float seconds) { return FormatTime(static_cast<int64_t>(seconds)); }

std::string FormatTime(int seconds) {
  const auto time = Split(seconds);
  const auto part = [](auto amount, char unit) {
    // A zero part is left out even in the middle: 3,605 gives "1h5s".
    return amount.count() > 0 ? std::to_string(amount.count()) + unit : "";
  };
  return part(time.hours(), 'h') + part(time.minutes(), 'm') + part(time.seconds(), 's');
}

}  // namespace paws::TimeExtensions
