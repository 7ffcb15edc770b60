#pragma once

// Quick ways to a later state of the clinic, for tests and benchmarks that are about something
// else.

namespace paws {

class Driver;

/// Marks every tutorial as done; it must come before the menu has loaded.
void SkipTutorials();
/// From a game that has just booted, past both tutorials and the menu to a clinic that is running.
void EnterClinic(Driver& driver);
/// Opens every room, row and table and hires every nurse, for nothing.
void OpenWholeClinic(Driver& driver);
/// Leaves enough of every medicine for hours.
void RestockMedicine();

}  // namespace paws
