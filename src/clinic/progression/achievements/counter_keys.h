#pragma once

#include <array>
#include <string_view>

/// The stored counts that play adds to and the achievements watch.
namespace paws::clinic::CounterKeys {

/// The purchases made in each room.
inline constexpr std::array<std::string_view, 3> kTablesBought{
    "TableCounter_0", "TableCounterRoom1", "TableCounterRoom2"};
/// Since the last daily claim.
inline constexpr std::string_view kDogsCured = "DogCounter";
/// The patients of all the ambulance's finished trips.
inline constexpr std::string_view kPatientsRescued = "Treament";

// What is had for an advertisement does not count towards these.
inline constexpr std::string_view kNursesHired = "ClickCounter";
inline constexpr std::string_view kSpeedBought = "NoOfTimeSpeedUpdate";
inline constexpr std::string_view kStrengthBought = "NoOfTimeStrengthUpdate";

}  // namespace paws::clinic::CounterKeys
