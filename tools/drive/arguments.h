#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/target.h"

namespace paws {

/// The words of one line of a script, taken from left to right. Blanks part them, double quotes
/// hold a text (with `\"`, `\\` and `\n`), and `#` starts a comment. Anything missing or of the
/// wrong kind throws a `DriveError`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AtEnd() const { return _next == _words.size(); }
  /// Refuses any word that is left.
  void End() const;

  /// `what` names it in errors.
  std::string Text(std::string_view what);
  double Number(std::string_view what);
  /// A length of time; `fallback` stands in for one that is left out.
  double Seconds(std::optional<double> fallback = std::nullopt);
  /// The next word if it is `X,Y`, or else nothing, and the word stays.
  std::optional<Vec2> TryPair();
  Target NextTarget();

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  std::vector<Word> _words;
  size_t _next = 0;
};

}  // namespace paws
