#pragma once

#include <vector>

#include "platform/core/event.h"

namespace paws {

class Content;

/// An event to which content can bind operations. Those run first, in file order, and `Clear`
/// leaves them in place. In content, one binding or a list of them:
///
///     "MainMenuHandler.Play"
///     {"target": "Shop", "call": "SetActive", "with": true}
///     {"target": "Wheel", "call": "Roulette.Rotate"}
///
/// Without a target, the call goes to that component on the object itself or its nearest ancestor,
/// or else to whichever one is loaded when the event is raised.
class SceneEvent : public Event<> {
 public:
  void Raise() const;

 private:
  friend void Read(const Content& content, SceneEvent& event);
  std::vector<Action> _bindings;
};

void Read(const Content& content, SceneEvent& event);

}  // namespace paws
