/*
 * Converts Unix seconds to a fixed 20-character UTC text and back, leaving the calendar arithmetic
 * to chrono. Formatting clamps to years 0 to 9999, so the parser accepts whatever it writes,
 * though a moment beyond those limits comes back as the nearest one.
 */
#include "platform/storage/iso_date.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

namespace paws {
namespace {

namespace chrono = std::chrono;

// The parser takes its length and separators as the pattern and ignores its digits.
constexpr std::string_view kEarliestText = "0000-01-01T00:00:00Z";
// The first second of year 0 and the last of year 9999, since a year beyond them would not fit
// four digits.
constexpr int64_t kEarliest = -62'167'219'200;
constexpr int64_t kLatest = 253'402'300'799;

/// The number written at `start` in exactly `length` digits, if it is there.
std::optional<int> NumberAt(std::string_view text, size_t start, size_t length) {
  int number = 0;
  // The length check in ParseIsoDate must come first: substr throws when `start` is past the end.
  for (const char digit : text.substr(start, length)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  return number;
}

}  // namespace

std::string FormatIsoDate(int64_t unixSeconds) {
  const chrono::sys_seconds moment{chrono::seconds(std::clamp(unixSeconds, kEarliest, kLatest))};
  // Rounding down keeps the time of day from going negative before 1970: -1 gives midnight at
  // -86400 and 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<int64_t> ParseIsoDate(std::string_view text) {
  // Read by hand: the clinic's timers read a date every frame.
  if (text.size() != kEarliestText.size()) return std::nullopt;
  for (const size_t at : {4U, 7U, 10U, 13U, 16U, 19U}) {
    if (text[at] != kEarliestText[at]) return std::nullopt;
  }
  const auto year = NumberAt(text, 0, 4);
  const auto month = NumberAt(text, 5, 2);
  const auto day = NumberAt(text, 8, 2);
  const auto hours = NumberAt(text, 11, 2);
  const auto minutes = NumberAt(text, 14, 2);
  const auto seconds = NumberAt(text, 17, 2);
  if (!year || !month || !day || !hours || !minutes || !seconds) return std::nullopt;
  // A leap second written as 60 is refused too.
  if (*hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  const chrono::year_month_day date{chrono::year(*year),
                                    chrono::month(static_cast<unsigned>(*month)),
                                    chrono::day(static_cast<unsigned>(*day))};
  // 2023-02-29 stops here; converted, it would become 1 March.
  if (!date.ok()) return std::nullopt;
  const chrono::sys_seconds moment = chrono::sys_days(date) + chrono::hours(*hours) +
                                     chrono::minutes(*minutes) + chrono::seconds(*seconds);
  return moment.time_since_epoch().count();
}

}  // namespace paws
