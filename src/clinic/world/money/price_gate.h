#pragma once

#include "platform/scene/component.h"

namespace paws::clinic {

/// Beside a button that costs money: greys it out while the balance falls short.
class PriceGate final : public Component {
 public:
  static void Describe(Schema<PriceGate>& schema);

 private:
  void OnUpdate() override;

  int _price = 0;
};

}  // namespace paws::clinic
