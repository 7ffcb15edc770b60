#pragma once

#include <iosfwd>
#include <string>

#include "drive/driver.h"

namespace paws {

/// The commands and their arguments, for --help.
std::string ScriptHelp();

/// Boots the game, plays the script a line at a time as it arrives, and quits in order. `dump`
/// writes to `output`. Throws a `DriveError` that names the line when a command fails, or when an
/// exception leaves one of the game's callbacks.
void PlayScript(const DriverOptions& options, std::istream& script, std::ostream& output);

}  // namespace paws
