#pragma once

#include <optional>
#include <string>

#include "platform/animation/tween.h"
#include "platform/core/enum_names.h"
#include "platform/render/drawable.h"
#include "platform/scene/component.h"
#include "platform/ui/arranged.h"

namespace paws {

enum class CanvasMode {
  Overlay,  ///< Over every camera; its world space is screen pixels.
  Camera,   ///< Fills the view of an orthographic camera; without one, an overlay.
  World,    ///< Stands where its transform puts it, and takes no taps.
};
PAWS_ENUM_NAMES(CanvasMode, Overlay, Camera, World)

/// Draws the graphics at and below its object, in the order of the hierarchy. Disabling it hides
/// them. The outermost canvas sets the mode, and unless that is `World` it covers the screen,
/// scaled so that `kReferenceSize` just fits, or else so that it matches the screen's width, its
/// height, or a blend of the two.
class Canvas final : public Component, public Drawable, private Arranged {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  static void Describe(Schema<Canvas>& schema);

  /// The outermost canvas at or above `object`, or null.
  static Canvas* RootOf(const SceneObject& object);
  /// Screen pixels to one reference unit, where the reference size just fits.
  static float ScreenScale();
  /// The same for a canvas that matches the reference width (0), its height (1), or in between.
  static float ScreenScale(float match);

  /// What this outermost canvas matches, if not the fit.
  std::optional<float> Match() const { return _match; }
  void SetMatch(std::optional<float> match);
  /// Screen pixels to one of its reference units.
  float UnitPixels() const;

  CanvasMode Mode() const { return _mode; }
  /// The camera it is seen through: the one set, or else the main one. Null for an overlay.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

  /// Whether a nested canvas is drawn by its own layer and order, outside its ancestors' masks.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrideSorting);
  /// From back to front: "Default", "Main", "Popup", "Top". Any other counts as "Default".
  const std::string& SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// Whether it is drawn apart from the canvas around it.
  bool IsSorted() const;

  Vec2 WorldToScreen(Vec3 world) const;
  /// Not for a canvas in the world.
  Vec3 ScreenToWorld(Vec2 screen) const;

  DrawPlacement Placement() const override;
  void Draw(DrawList& list) override;

 private:
  /// How it was last made to cover the screen.
  struct Fitting {
    Vec2 size{0};
    Vec3 centre{0};
    float scale = 0;
    bool operator==(const Fitting&) const = default;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  bool Arrange() override;
  const Canvas& Root() const;

  CanvasMode _mode = CanvasMode::Overlay;
  Ref<Camera> _camera;
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  bool _faceCamera = false;
  bool _onTop = false;
  bool _coversScreen = false;
  std::optional<float> _match;
  Fitting _fitting;
};

/// Disable it, and nothing at or below its object takes pointer hits. A canvas without one takes
/// them.
class GraphicRaycaster final : public Component {};

/// Fades everything at and below its object, or shuts it off from the pointer.
class CanvasGroup final : public Component, public Tintable {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  /// Replaces any earlier fade.
  Tween Fade(float to, float seconds);

  /// When false, its buttons, sliders and joysticks ignore the pointer.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// When false, the pointer passes through it.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  /// Whether every group at or above `object` is interactable.
  static bool AllowsInteraction(const SceneObject& object);

  /// Only the alpha counts.
  Color GetColor() const override { return Color().WithAlpha(_alpha); }
  void SetColor(Color color) override { _alpha = color.a; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  Tween _fade;
};

/// Clips the drawing and the hits of its object's children to its rectangle.
class Mask final : public Component {};

}  // namespace paws
