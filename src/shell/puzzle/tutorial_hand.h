#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace paws::shell {

class CustomerManager;

/// Carries a hand to the first level's next move, wherever the pieces have got to: an order that
/// can be served, else a pair to merge, else the generator.
class TutorialHand final : public Component {
 public:
  static void Describe(Schema<TutorialHand>& schema);

 private:
  /// In world space. A tap begins and ends in one place.
  struct Gesture {
    Vec3 from;
    Vec3 to;
  };

  void OnUpdate() override;
  std::optional<Gesture> NextMove() const;

  Ref<SceneObject> _hand;
  Ref<CustomerManager> _customerManager;
};

}  // namespace paws::shell
