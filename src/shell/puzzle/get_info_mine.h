#pragma once

#include "platform/scene/component.h"

namespace paws::merge {
class SchemeObject;
}

namespace paws::shell {

/// A designer's aid: bind `check` to a button to log which chains a scheme holds.
class GetInfoMine final : public Component {
 public:
  static void Describe(Schema<GetInfoMine>& schema);

  void Check() const;

 private:
  const merge::SchemeObject* _evolutionsScheme = nullptr;
};

}  // namespace paws::shell
