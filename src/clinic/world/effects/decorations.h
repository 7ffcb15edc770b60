#pragma once

#include "platform/scene/component.h"

namespace paws {
class Material;
}  // namespace paws

namespace paws::clinic {

/// Spins its object about the vertical.
class Rotate final : public Component {
 private:
  void OnUpdate() override;
};

/// Scrolls the ripples of a water material.
class Water final : public Component {
 public:
  static void Describe(Schema<Water>& schema);

 private:
  void OnUpdate() override;

  Material* _material = nullptr;
  /// Repeats of the pattern a second, along X and along Z.
  float _scrollSpeed = 0.04F;
  float _scrollSpeed1 = 0.04F;
};

}  // namespace paws::clinic
