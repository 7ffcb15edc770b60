/*
 * Animates scenery from the clock, by adding a small turn each frame or by computing a texture
 * offset from the total time.
 */
#include "clinic/world/effects/decorations.h"

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/render/world/material.h"

namespace paws::clinic {

void Rotate::OnUpdate() {
  constexpr float kDegreesPerSecond = 100;
  // Scaled by the frame's length: 0.02 seconds give 2 degrees.
  const Quat turn = FromEuler(kUp * (kDegreesPerSecond * Time::Delta()));
  // Normalising keeps rounding errors from building up over many frames.
  GetTransform().SetRotation(glm::normalize(turn * GetTransform().Rotation()));
}

void Water::Describe(Schema<Water>& schema) {
  schema.Field("material", &Water::_material).Required();
  schema.Field("scrollSpeed", &Water::_scrollSpeed);
  schema.Field("scrollSpeed1", &Water::_scrollSpeed1);
}

void Water::OnUpdate() {
  _material->SetTextureOffset(Vec2(_scrollSpeed, _scrollSpeed1) * static_cast<float>(Time::Now()));
}

}  // namespace paws::clinic
