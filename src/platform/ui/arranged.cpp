/*
 * Runs the enlisted layouts, at the main loop's layout stage or on a direct call, until a pass
 * changes nothing or eight are done.
 */
#include "platform/ui/arranged.h"

#include <vector>

#include "platform/core/immortal.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

/// A size travels one level of nested layouts with each pass.
constexpr int kMostPasses = 8;

struct Roster {
  Roster() {
    MainLoop::At(Stage::Layout).Add([] { Arranged::ArrangeAll(); });
  }

  std::vector<Arranged*> members;
};

std::vector<Arranged*>& Enlisted() { return Immortal<Roster>().members; }

}  // namespace

void Arranged::ArrangeAll() {
  bool changed = true;
  for (int pass = 0; changed && pass < kMostPasses; ++pass) {
    changed = false;
    // Arrange stands left of the || so that it still runs after an earlier layout has changed.
    for (Arranged* arranged : Enlisted()) changed = arranged->Arrange() || changed;
  }
}

void Arranged::SetArranged(bool arranged) {
  if (arranged == _arranged) return;
  _arranged = arranged;
  if (arranged) {
    Enlisted().push_back(this);
  } else {
    std::erase(Enlisted(), this);
  }
}

}  // namespace paws
