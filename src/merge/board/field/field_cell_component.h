#pragma once

#include <limits>

#include "merge/model/field/grid_point.h"
#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace paws {
class IMessageBus;
class Image;
class ParticleSystem;
}  // namespace paws

namespace paws::merge {

class GameServiceModel;
class IFieldElementPresenter;

/// One cell of the board. It holds at most one element, and reports taps on it and the ends of its
/// drags; the rules decide what they mean.
class FieldCellComponent final : public Component, public PointerHandler, public DragHandler {
 public:
  static void Describe(Schema<FieldCellComponent>& schema);

  void Initialize(GridPoint gridPoint);

  GridPoint Point() const { return _gridPoint; }
  Transform& ObjectContainer() const { return *_objectContainer; }
  /// Null for an empty cell.
  IFieldElementPresenter* FieldElementPresenter() const { return _fieldElementPresenter; }

  /// With null it only hides the selection frame.
  void AttachObject(IFieldElementPresenter* presenter);
  /// Forgets the element, and returns it. A drag of it ends without a drop.
  IFieldElementPresenter* DetachObject();

  /// Showing the frame ends a hint; hiding it deselects the element.
  void ToggleSelector(bool activate);
  void SetVisualSelection(bool activate) { ToggleSelector(activate); }
  /// Tints the cell, to show that an order wants its element.
  void SetVisualColor(bool activate);

  void ParticleMerge();
  void ParticleRemove();
  /// Moves the first lesson on a step, while it lasts.
  static void Tutorial();

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool HoldsStillElement() const;
  Vec3 ToWorld(Vec2 screenPoint) const;
  /// Springs the element from that scale back to full size.
  void Bounce(float from);

  /// The longest press that is a tap, in real seconds.
  float _pointerClickTime = 0.2F;
  Ref<SceneObject> _selector;
  Ref<Transform> _objectContainer;
  Color _defaultColor;
  Color _selectedColor;
  Ref<ParticleSystem> _mergeParticle;
  Ref<ParticleSystem> _removeParticle;

  GridPoint _gridPoint;
  GameServiceModel* _gameServiceModel = nullptr;
  IMessageBus* _messageBus = nullptr;
  Ref<Image> _image;
  Ref<IFieldElementPresenter> _fieldElementPresenter;
  double _pointerDownTime = std::numeric_limits<double>::lowest();
  bool _isDragging = false;
  /// From the pointer to the dragged element.
  Vec3 _offset{0};
  Tween _bounce;
};

}  // namespace paws::merge
