#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace paws {

/// Slides `content`, a child larger than itself, by dragging or by the wheel. The content hangs
/// from the top edge, or from the left one when `horizontal`. Add a `Mask` to clip it.
class ScrollView final : public Component, public DragHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// How far it is scrolled from the start, in reference units.
  float Offset() const;
  float MaxOffset() const;
  /// Held within the content; stops any glide.
  void ScrollTo(float offset);
  /// Brings something within the content to the middle, as far as possible.
  void Reveal(const RectTransform& item);

 private:
  void OnDisabled() override;
  void OnLateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  float Along(Vec2 vector) const;
  void Place(float offset);

  Ref<RectTransform> _content;
  bool _horizontal = false;
  bool _isDragged = false;
  float _grip = 0;  // the offset, less the pointer's place along the view, when the drag began
  float _lastOffset = 0;
  float _velocity = 0;  // units a second
};

}  // namespace paws
