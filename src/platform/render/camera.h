#pragma once

#include <vector>

#include "platform/render/camera_view.h"
#include "platform/scene/component.h"

namespace paws {

/// Looks along its transform's forward axis and fills the screen.
///
/// The *main* camera is the enabled one of greatest `depth` that is not an `overlay`. It alone
/// shows a background and, in perspective, the world. Overlay cameras of at least its depth add
/// their canvases on top; all other cameras show nothing.
class Camera final : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// Null when there is none.
  static Camera* Main();
  /// The main camera and the overlay cameras above it, in drawing order.
  static std::vector<Camera*> Visible();

  bool IsOrthographic() const { return _orthographic; }
  bool IsOverlay() const { return _overlay; }
  /// Vertical, in degrees, on a screen at least as wide as `fitAspect`.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// Vertical, in degrees, as it is seen on this screen: a narrower one than `fitAspect` sees as
  /// wide as that shape would.
  float SeenFieldOfView() const;
  /// Where the middle of the view lies from the middle of the screen, in pixels.
  Vec2 LensShift() const { return _lensShift; }
  void SetLensShift(Vec2 pixels) { _lensShift = pixels; }
  Color Background() const { return _background; }
  /// The height that it sees at `distance` ahead, in world units.
  float HeightAt(float distance) const;

  /// A screen point is pixels from the lower left corner, and in `z` the distance ahead.
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

  CameraView GetView() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool _orthographic = false;
  bool _overlay = false;
  int _depth = 0;
  float _orthographicSize = 5;
  float _fieldOfView = 60;
  float _fitAspect = 0;  // width over height; none when 0
  Vec2 _lensShift{0};
  float _near = 1;
  float _far = 300;
  Color _background = Color::Hex(0x3B2F4A);
};

}  // namespace paws
