/*
 * Turns lines of text into calls on a Driver. Each command in the table has a reader that takes
 * its arguments from the line and returns a Deed, which PlayLine then runs; ScriptHelp prints the
 * same table. PlayScript owns the driver and an ExceptionWatch. It asks the watch after the boot,
 * after each line and after the quit, because the watch learns of a callback's exception from the
 * log and not from a throw.
 */
#include "drive/script.h"

#include <algorithm>
#include <istream>
#include <mutex>
#include <ostream>

#include <fmt/format.h>

#include "drive/active_objects.h"
#include "drive/arguments.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/host/process.h"

namespace paws {
namespace {

/// A command whose arguments have been read.
using Deed = std::function<void(Driver&, std::ostream&)>;

struct ScriptCommand {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  // Reads the arguments at once and stores them in the Deed, so a line with bad arguments fails
  // before its command touches the game.
  Deed (*read)(Arguments&);
};

constexpr ScriptCommand kCommands[] = {
    {"wait", "SECONDS", "let the game run",
     [](Arguments& words) -> Deed {
       return [seconds = words.Seconds()](Driver& driver, std::ostream&) { driver.Wait(seconds); };
     }},
    {"until", "TARGET [SECONDS]", "run until it is visible and uncovered; 60 s at most by default",
     [](Arguments& words) -> Deed {
       const Target target = words.NextTarget();
       const double seconds = words.Seconds(Driver::kPatience);
       return [=](Driver& driver, std::ostream&) { driver.Until(target, seconds); };
     }},
    {"tap", "TARGET", "tap where it is; whatever covers it gets the tap",
     [](Arguments& words) -> Deed {
       return [target = words.NextTarget()](Driver& driver, std::ostream&) { driver.Tap(target); };
     }},
    {"drag", "TARGET TARGET", "drag from one to the other",
     [](Arguments& words) -> Deed {
       // Two statements keep the order: the first target on the line is where the drag starts.
       const Target from = words.NextTarget();
       const Target to = words.NextTarget();
       return [=](Driver& driver, std::ostream&) { driver.Drag(from, to); };
     }},
    {"stick", "X Y SECONDS", "hold the joystick; X is right and Y up, from -1 to 1",
     [](Arguments& words) -> Deed {
       const Vec2 direction{words.Number("X"), words.Number("Y")};
       const double seconds = words.Seconds();
       return [=](Driver& driver, std::ostream&) { driver.Stick(direction, seconds); };
     }},
    {"walk", "TARGET [SECONDS]",
     "steer the player to a named object or to X,Z; 60 s at most by default",
     [](Arguments& words) -> Deed {
       // X,Z is tried first, and what is not a pair is read as a name.
       if (const std::optional<Vec2> place = words.TryPair()) {
         const double seconds = words.Seconds(Driver::kPatience);
         return [=](Driver& driver, std::ostream&) { driver.Walk(*place, seconds); };
       }
       const std::string name = words.Text("TARGET");
       const double seconds = words.Seconds(Driver::kPatience);
       return [=](Driver& driver, std::ostream&) { driver.Walk(name, seconds); };
     }},
    {"clock", "SECONDS", "move the UTC clock, either way",
     [](Arguments& words) -> Deed {
       return
           [seconds = words.Number("SECONDS")](Driver&, std::ostream&) { Clock::Shift(seconds); };
     }},
    {"shot", "FILE.png", "save a screenshot",
     [](Arguments& words) -> Deed {
       return [file = words.Text("FILE")](Driver& driver, std::ostream&) { driver.Shot(file); };
     }},
    {"dump", "", "print the active objects as one line of JSON",
     [](Arguments&) -> Deed {
       // The endl flushes, so a program that reads the output through a pipe gets the line at
       // once.
       return [](Driver&, std::ostream& output) { output << DumpActiveObjects() << std::endl; };
     }},
    {"quit", "", "an orderly quit, as at the end of the script",
     [](Arguments&) -> Deed { return [](Driver& driver, std::ostream&) { driver.Quit(); }; }},
};

/// Remembers the first exception that leaves a callback, on any thread.
class ExceptionWatch {
 public:
  /// Throws if there has been one.
  void Check(std::string_view when) {
    const std::lock_guard lock(_mutex);
    if (_first)
      throw DriveError(fmt::format("{}: an exception left a callback: {}", when, *_first));
  }

 private:
  // The order of these members matters: the observer is made last and destroyed first, so a log
  // line that reaches it finds the mutex and the text alive.
  std::mutex _mutex;
  std::optional<std::string> _first;
  Log::Observer _observer{[this](LogLevel level, std::string_view line) {
    const std::lock_guard lock(_mutex);
    // Stores a copy, as the line is only a view, and keeps the first exception when more follow.
    if (level == LogLevel::Exception && !_first) _first = line;
  }};
};

/// Returns whether the script goes on.
bool PlayLine(std::string_view line, Driver& driver, std::ostream& output) {
  Arguments words(line);
  // A line without words does nothing, and the script goes on.
  if (words.AtEnd()) return true;
  const std::string name = words.Text("the command");
  const auto* command = std::ranges::find(kCommands, name, &ScriptCommand::name);
  if (command == std::end(kCommands))
    throw DriveError(fmt::format("there is no command \"{}\"", name));
  const Deed deed = command->read(words);
  // Comes before the deed, so an error about the arguments leaves the game as it was.
  words.End();
  deed(driver, output);
  return name != "quit";
}

}  // namespace

std::string ScriptHelp() {
  std::string help =
      "A TARGET is a \"visible text\", an active object's \"Name\" or \"Ancestor/Name\", or X,Y in "
      "window\n"
      "pixels from the top left corner. A script has one command a line; # starts a comment.\n";
  for (const ScriptCommand& command : kCommands) {
    // "wait SECONDS" has 12 characters and gets 14 blanks, so the purposes line up in one column.
    // A command longer than 26 characters would push its purpose out of line.
    help += fmt::format("\n  {:<26}{}", fmt::format("{} {}", command.name, command.arguments),
                        command.purpose);
  }
  return help;
}

void PlayScript(const DriverOptions& options, std::istream& script, std::ostream& output) {
  // Made before the driver, so that it also sees exceptions during the boot.
  ExceptionWatch exceptions;
  Driver driver(options);
  exceptions.Check("before line 1");

  bool goesOn = true;
  std::string line;
  // The tests before getline matter: after a quit command or a request to stop, no further line is
  // read, which could block on standard input.
  for (int number = 1; goesOn && !Process::WasAskedToStop() && std::getline(script, line);
       ++number) {
    const std::string place = fmt::format("line {} ({})", number, line);
    try {
      goesOn = PlayLine(line, driver, output);
    } catch (const std::exception& error) {
      // If the watch has caught something, this throws and the command's own error is dropped.
      exceptions.Check(place);  // the likelier cause
      throw DriveError(fmt::format("{}: {}", place, error.what()));
    }
    exceptions.Check(place);
  }
  // Quits here rather than in the driver's destructor, so that exceptions during the shutdown are
  // still checked. After a quit command the run is already gone and this does nothing.
  driver.Quit();
  exceptions.Check("at the end of the script");
}

}  // namespace paws
