#include "platform/storage/iso_date.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/format.h>

namespace paws {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kEarliestText = "0000-01-01T00:00:00Z";
constexpr int64_t kEarliest = -62'167'219'200;
constexpr int64_t kLatest = 253'402'300'799;

int NumberAt(std::string_view text, size_t start, size_t length) {
  int number = 0;
  std::from_chars(text.data() + start, text.data() + start + length, number);
  return number;
}

}  // namespace

std::string FormatIsoDate(int64_t unixSeconds) {
  const chrono::sys_seconds moment{chrono::seconds(std::clamp(unixSeconds, kEarliest, kLatest))};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<int64_t> ParseIsoDate(std::string_view text) {
  if (text.size() != kEarliestText.size()) return std::nullopt;
  const auto date =
      chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  if (!date.ok()) return std::nullopt;
  const chrono::sys_seconds moment = chrono::sys_days(date) + chrono::hours(NumberAt(text, 11, 2)) +
                                     chrono::minutes(NumberAt(text, 14, 2)) +
                                     chrono::seconds(NumberAt(text, 17, 2));
  // Only a well-formed text comes back unchanged.
  const int64_t unixSeconds = moment.time_since_epoch().count();
  if (FormatIsoDate(unixSeconds) != text) return std::nullopt;
  return unixSeconds;
}

}  // namespace paws
