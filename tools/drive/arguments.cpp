/*
 * Splits a script line into words on construction, then hands them out one at a time, converted as
 * the caller asks. Taking a word moves `_next` on, so the order of the calls has to follow the
 * order of the words, and End comes last. A word remembers whether it was quoted, so that "3,4" in
 * quotes is a text and not a point.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace paws {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e10;

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "12px" is refused. NaN fails the comparison and infinity
  // exceeds the limit, so neither gets through.
  if (error == std::errc() && end == text.end() && std::abs(number) <= kLargestNumber)
    return number;
  return std::nullopt;
}

/// Removes a text, with its quotes, from the start of `line`.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    // An escaped quote is added to the text without ending it. A backslash as the last character
    // has nothing to escape, and the line then fails for its missing quote.
    const bool escaped = line[i] == '\\' && i + 1 < line.size();
    if (escaped) ++i;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw DriveError("a closing quote is missing");
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  while (true) {
    // On a line of blanks the search gives npos, which min cuts down to the length.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // The sign starts a comment only where a word could start: a#b is one word.
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') {
      _words.push_back({TakeQuoted(line), true});
    } else {
      _words.push_back({std::string(line.substr(0, line.find_first_of(kBlanks))), false});
      line.remove_prefix(_words.back().text.size());
    }
  }
}

void Arguments::End() const {
  if (!AtEnd()) throw DriveError(fmt::format("\"{}\" is one word too many", _words[_next].text));
}

std::string Arguments::Text(std::string_view what) {
  if (AtEnd()) throw DriveError(fmt::format("{} is missing", what));
  return _words[_next++].text;
}

double Arguments::Number(std::string_view what) {
  const std::string text = Text(what);
  if (const std::optional<double> number = ParseNumber(text)) return *number;
  throw DriveError(fmt::format("expected a number for {}, found \"{}\"", what, text));
}

double Arguments::Seconds(std::optional<double> fallback) {
  // The fallback serves only when no word is left. A word that is not a number still throws.
  const double seconds = fallback && AtEnd() ? *fallback : Number("SECONDS");
  if (seconds < 0) throw DriveError("SECONDS cannot be negative");
  return seconds;
}

std::optional<Vec2> Arguments::TryPair() {
  if (AtEnd() || _words[_next].quoted) return std::nullopt;
  const std::string_view text = _words[_next].text;
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> x = ParseNumber(text.substr(0, comma));
  const std::optional<double> y = ParseNumber(text.substr(comma + 1));
  // A comma commits an unquoted word to being a point, so a,b throws here instead of passing as a
  // name.
  if (!x || !y) throw DriveError(fmt::format("expected X,Y, found \"{}\"", text));
  ++_next;
  return Vec2(*x, *y);
}

Target Arguments::NextTarget() {
  if (const std::optional<Vec2> point = TryPair()) return *point;
  return Text("TARGET");
}

}  // namespace paws
