#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/driver.h"

namespace paws::clinic {
class BaseUpgrade;
class Purchasable;
class Zone;
}  // namespace paws::clinic

namespace paws::test {

/// Runs the clinic as a keen player does, by pointer and joystick alone and without advertisements:
/// cures patients, collects the takings, keeps medicine in stock and saves up for whatever is
/// cheapest. It reads the game's state where a player would look at the screen.
class ClinicKeeper {
 public:
  /// Something on sale. One of the three pointers is set.
  struct Offer {
    /// Such as "Room2", "Room2/Table5", "Room2/Nurse" or an upgrade's title.
    std::string name;
    int price = 0;
    clinic::Purchasable* onPad = nullptr;
    clinic::Zone* nurseFor = nullptr;
    clinic::BaseUpgrade* upgrade = nullptr;
  };

  explicit ClinicKeeper(Driver& player) : _player(player) {}

  /// Works until the cheapest offer is bought; nothing once there is none. Throws a `DriveError`
  /// when that takes too long.
  std::optional<Offer> BuyNext();
  /// Empties every room's money stack.
  void CollectEverything();
  /// Answers whatever has come up over the clinic.
  void ClosePanels();

 private:
  void Earn(int price);
  void Collect(const clinic::Zone& room);
  /// Does the most useful thing for the room's patients; false when there was none, or it failed.
  bool Work(const clinic::Zone& room);
  bool PutPatientOnTable(const clinic::Zone& room);
  bool FetchPatient(const clinic::Zone& room);
  void Restock();

  bool BuyOnPad(clinic::Purchasable& purchase);
  bool BuyAtDesk(const Offer& offer);

  /// Walks to `goal` and lingers there for a moment, unless `isDone` first. Says whether it is.
  bool Visit(const SceneObject& goal, const std::function<bool()>& isDone);
  void Tap(const Target& target);

  Driver& _player;
};

}  // namespace paws::test
