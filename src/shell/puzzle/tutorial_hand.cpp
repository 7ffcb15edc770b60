/*
 * On each update, works out the next useful gesture from the game state, then hides the hand or
 * places it along that gesture. `NextMove` decides afresh from the customers and the board, and
 * `OnUpdate` turns its answer into a position by the clock. Nothing is remembered between updates,
 * so the hand follows a change on the board at once.
 */
#include "shell/puzzle/tutorial_hand.h"

#include <cmath>
#include <map>

#include "framework/di/di_container.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/animation/easing.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"

namespace paws::shell {
namespace {

constexpr double kRoundSeconds = 1.6;
/// The share of a round that the hand rests at either end.
constexpr float kRest = 0.2F;

}  // namespace

void TutorialHand::Describe(Schema<TutorialHand>& schema) {
  schema.Field("hand", &TutorialHand::_hand).Required();
  schema.Field("customerManager", &TutorialHand::_customerManager).Required();
}

void TutorialHand::OnUpdate() {
  const std::optional<Gesture> gesture = NextMove();
  _hand->SetActive(gesture.has_value());
  if (!gesture) return;
  // The fraction is taken in double, before the cast narrows it: 2.4 seconds make 1.5 rounds,
  // hence 0.5.
  const auto round = static_cast<float>(std::fmod(Time::RealNow() / kRoundSeconds, 1));
  // The middle 0.6 of the round carries the movement: 0.2, 0.5 and 0.8 map to 0, 0.5 and 1.
  const float way = Ease(Easing::SineInOut, (round - kRest) / (1 - 2 * kRest));
  _hand->GetTransform().SetPosition(glm::mix(gesture->from, gesture->to, way));
}

std::optional<TutorialHand::Gesture> TutorialHand::NextMove() const {
  if (!DiContainer::Get<merge::GameServiceModel>()->isLoaded) return std::nullopt;
  for (const Customer* customer : _customerManager->Customers()) {
    // A delivery under way hides the hand, unless a customer earlier in the list can already be
    // served.
    if (customer->IsBeingDelivered()) return std::nullopt;
    if (!customer->IsFulfilled()) continue;
    const Vec3 button = customer->ClearButton().GetRect().WorldCenter();
    return Gesture{button, button};
  }

  const merge::FieldLogicModel& field = *DiContainer::Get<merge::FieldLogicModel>();
  std::map<const merge::ElementConfig*, Vec3> singles;
  std::optional<Gesture> tap;
  for (const auto& [point, element] : field.fieldElements) {
    if (!_customerManager->LeadsToAnOrder(*element)) continue;
    const Vec3 position = field.GetPosition(point);
    if (element->generatorParameters) {
      // Kept rather than returned, so that a pair found later in the scan still wins. Of several
      // generators, the last one scanned stays.
      tap = Gesture{position, position};
    } else if (const auto [twin, isFirst] = singles.emplace(&element->Config(), position);
               !isFirst) {
      return Gesture{twin->second, position};
    }
  }
  return tap;
}

}  // namespace paws::shell
