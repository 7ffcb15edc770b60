#include "platform/ui/arranged.h"

#include <memory>
#include <vector>

#include "platform/scene/main_loop.h"

namespace paws {
namespace {

/// A size travels one level of nested layouts with each pass.
constexpr int kMostPasses = 8;

std::vector<Arranged*>& Enlisted() {
  // Never freed: scene objects may be destroyed after this file's statics.
  static auto* const all = [] {
    MainLoop::At(Stage::Layout).Add([] { Arranged::ArrangeAll(); });
    return std::make_unique<std::vector<Arranged*>>().release();
  }();
  return *all;
}

}  // namespace

void Arranged::ArrangeAll() {
  bool changed = true;
  for (int pass = 0; changed && pass < kMostPasses; ++pass) {
    changed = false;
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
