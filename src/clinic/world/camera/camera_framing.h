#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Camera;
class Canvas;
}  // namespace paws

namespace paws::clinic {

class Zone;

/// On the clinic's camera: frames the room between the heads-up display's top and bottom bars. The
/// middle of the view is the middle of the band left between them, and while the player is near
/// enough, what stands along the room's back wall stays whole in that band: the view slides, by a
/// shift of the lens, rather than let its counters go under the top bar or off the screen.
class CameraFraming final : public Component {
 public:
  static void Describe(Schema<CameraFraming>& schema);

  /// The band between the bars, in screen pixels from the bottom.
  float BandBottom() const;
  float BandTop() const;
  /// Whether a control of the display, with its caption, lay over a part of the screen last frame.
  static bool IsCoveredByDisplay(const Rect& screenRect);
  /// Whether the clinic was seen through a framed camera last frame.
  static bool IsFraming();

 private:
  void OnLateUpdate() override;
  void OnDisabled() override;
  void MeasureControls();
  /// In screen pixels, as `camera` would be without one.
  Vec2 LensShift(const Camera& camera) const;
  /// The room nearest to where the camera looks, if any.
  const Zone* NearestRoom() const;

  Ref<Canvas> _hudCanvas;
  std::vector<Ref<Canvas>> _displays;  // whose buttons count as the display's controls
  float _topBar = 250;                 // in the display's reference units
  float _bottomBar = 450;              // the same
  // The ends of what stands along a room's back wall, in its own space: its dispensers' tops.
  Vec3 _backWallFrom{-16, 6.5F, 24};
  Vec3 _backWallTo{10, 6.5F, 24};
  float _wallMargin = 12;  // in the display's reference units, between the wall and the top bar
  /// The share of the band, and of the width, between the player and any edge that is never given
  /// up to keep the wall in view.
  float _groundAhead = 0.3F;
};

/// A label in the world that gives way to the display: it fades out while one of the display's
/// controls lies over it, where it could not be read, and back in once it is clear.
class GivesWayToDisplay final : public Component {
 public:
  static void Describe(Schema<GivesWayToDisplay>& schema);

 private:
  void OnLateUpdate() override;

  bool _isHidden = false;
};

}  // namespace paws::clinic
