#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/items/item_indicator_behaviour.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/sicknesses/sickness_behaviour.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "support/census.h"

namespace paws::clinic {
namespace {

using test::CountActive;
using test::EveryOne;

constexpr double kMinute = 60;
constexpr int kRounds = test::kIsSanitized ? 1 : 10;
constexpr double kGlanceInterval = 5;

/// All but the patients with their looks and bubbles. Nurses toss a coin between fetching and
/// curing, so the number of those on the tables drifts for hours, anywhere between none and full
/// tables.
int CountObjects(const std::vector<SceneObject*>& objects) {
  int count = 0;
  for (const SceneObject* object : objects) {
    const bool isOfAPatient = object->Get<AnimalBehaviour>() != nullptr ||
                              object->Get<SicknessBehaviour>() != nullptr ||
                              object->Get<ItemIndicatorBehaviour>() != nullptr;
    if (!isOfAPatient) count += 1 + CountObjects(object->Children());
  }
  return count;
}

/// A patient that no nurse has chosen yet may wait for any length of time.
bool IsQueueing(const Character& character) {
  const auto* animal = dynamic_cast<const AnimalBehaviour*>(&character);
  return animal != nullptr && !animal->IsBusy() &&
         (animal->AwaitsTreatment() || animal->State() == AnimalState::Waiting);
}

/// Whoever stands near `stuck`, and what a visitor among them is about, for a stuck character's
/// report.
std::string Surroundings(const Character& stuck) {
  constexpr float kNear = 6;
  std::string text;
  const auto note = [&](const Character& other, int state) {
    if (glm::distance(other.Position(), stuck.Position()) > kNear) return;
    text += fmt::format("\n  {} in state {} at {:.1f},{:.1f}", other.Object().Path(), state,
                        other.Position().x, other.Position().z);
    if (const auto* visitor = dynamic_cast<const VisitorBehaviour*>(&other)) {
      text += fmt::format(", carrying {}, {:.1f} from its place", visitor->IsAnimalCarrying(),
                          glm::distance(visitor->Position(), visitor->PlacePosition()));
    }
  };
  const auto noteAll = [&]<class Kind>() {
    for (const Kind* other : EveryOne<Kind>()) {
      if (other->Object().ActiveInHierarchy()) note(*other, static_cast<int>(other->State()));
    }
  };
  noteAll.operator()<NurseBehaviour>();
  noteAll.operator()<VisitorBehaviour>();
  noteAll.operator()<CustomerBehaviour>();
  noteAll.operator()<AnimalBehaviour>();
  note(*PlayerBehavior::GetBehavior(), 0);
  return text;
}

/// A clinic with everything bought that nobody plays, and what is noticed about it meanwhile.
class IdleClinic : public RunningClinic {
 protected:
  IdleClinic() {
    OpenWholeClinic(player);
    TutorialController::OnAnimalCuredEvent.Add(
        [this](AnimalBehaviour& animal) { ++_cures[animal.Spawner().GetZone().ID()]; });
  }

  void Watch(double seconds) {
    for (double left = seconds; left > 0 && !HasFailure(); left -= kGlanceInterval) {
      player.Wait(kGlanceInterval);
      LookForTheStuck();
      _mostPatients = std::max(_mostPatients, CountActive<AnimalBehaviour>());
    }
  }

  /// Runs `sixMinutes` ten times: every room must cure in each, and the pools must stop growing.
  void PassAnHour(const Action& sixMinutes) {
    std::vector<int> objects;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
      _cures.clear();
      sixMinutes();
      for (const Zone* zone : LevelController::CurrentLevel()->Zones()) {
        ASSERT_EQ(zone->Nurses().size(), 4);
        EXPECT_GT(_cures[zone->ID()], 20) << "room " << zone->ID() << ", round " << round;
      }
      objects.push_back(CountObjects(Scenes::Roots()));
    }
    ASSERT_EQ(objects.size(), kRounds);
    EXPECT_LT(objects.back(), objects[(kRounds - 1) / 2] * 1.1) << testing::PrintToString(objects);

    // Each kind has a pool of its own, and they do not all peak at once.
    EXPECT_LT(EveryOne<AnimalBehaviour>().size(), 2U * _mostPatients);
    EXPECT_LT(EveryOne<SicknessBehaviour>().size(), 2U * _mostPatients);
    EXPECT_LT(EveryOne<ItemIndicatorBehaviour>().size(), 2U * _mostPatients);
  }

 private:
  struct Sighting {
    int state;
    double since;
  };

  void LookForTheStuck() {
    std::map<const Character*, Sighting> now;
    const auto look = [&]<class Kind>(double patience) {
      for (const Kind* character : EveryOne<Kind>()) {
        if (!character->Object().ActiveInHierarchy() || IsQueueing(*character)) continue;
        Sighting sighting{static_cast<int>(character->State()), Time::Now()};
        const auto before = _sightings.find(character);
        if (before != _sightings.end() && before->second.state == sighting.state) {
          sighting.since = before->second.since;
        }
        ASSERT_LT(Time::Now() - sighting.since, patience)
            << character->Object().Path() << " is stuck in state " << sighting.state << " at "
            << character->Position().x << "," << character->Position().z
            << ", among:" << Surroundings(*character);
        now[character] = sighting;
      }
    };
    look.operator()<NurseBehaviour>(kMinute);
    look.operator()<VisitorBehaviour>(kMinute);
    look.operator()<CustomerBehaviour>(2 * kMinute);
    look.operator()<AnimalBehaviour>(2 * kMinute);
    _sightings = std::move(now);
  }

  std::map<int, int> _cures;
  int _mostPatients = 0;
  std::map<const Character*, Sighting> _sightings;
};

TEST_F(IdleClinic, TwelveNursesWorkForAnHour) {
  PassAnHour([this] { Watch(6 * kMinute); });
}

TEST_F(IdleClinic, TheyWorkOnWhileThePuzzleIsOpenedAndLeftTenTimes) {
  PassAnHour([this] {
    player.TapWhenReady("PuzzleButton");
    Watch(3 * kMinute);
    ASSERT_NE(Scenes::Find("Game 5"), nullptr);
    player.TapWhenReady("Home");
    Watch(3 * kMinute);
    ASSERT_EQ(Scenes::Find("Game 5"), nullptr);
  });
}

}  // namespace
}  // namespace paws::clinic
