#include "platform/render/drawable.h"

#include <memory>

namespace paws {
namespace {

std::vector<Drawable*>& Shown() {
  // Never freed: scene objects may be destroyed after this file's statics.
  static auto* const shown = std::make_unique<std::vector<Drawable*>>().release();
  return *shown;
}

}  // namespace

const std::vector<Drawable*>& Drawable::All() { return Shown(); }

void Drawable::SetDrawn(bool drawn) {
  if (drawn == _drawn) return;
  _drawn = drawn;
  if (drawn) {
    Shown().push_back(this);
  } else {
    std::erase(Shown(), this);
  }
}

}  // namespace paws
