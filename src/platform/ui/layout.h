#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/alignment.h"
#include "platform/ui/arranged.h"

namespace paws {

/// Places its object's active children, whenever they or its own size have changed. With `fit` it
/// grows and shrinks around them: a row in width, a column or a grid in height.
class LayoutGroup : public Component, private Arranged {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  /// Left, bottom, right, top.
  Vec4 Padding() const { return _padding; }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    MarkDirty();
  }

 protected:
  using Children = std::vector<Ref<RectTransform>>;

  virtual void Place(const Children& children) = 0;
  void MarkDirty() { _isDirty = true; }
  /// The size inside the padding.
  Vec2 Room() const;
  /// Sizes itself along `axis` for a block of that length, if it is to fit.
  void FitAround(int axis, float length);
  /// How far right and down from the top left corner a block of that size begins.
  Vec2 BlockStart(Vec2 size) const;
  /// Gives `child` that size, with its top left corner so far right and down.
  static void Put(RectTransform& child, Vec2 start, Vec2 size);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  bool Arrange() override;
  bool HasChanged() const;

  Vec4 _padding{0};
  Vec2 _spacing{0};
  Alignment _align;
  bool _fit = false;

  // What the last arrangement was made from.
  bool _isDirty = true;
  unsigned _childrenVersion = 0;
  Vec2 _size{0};
  Children _children;
  std::vector<Vec2> _childSizes;
};

/// Children in one line, each of its own size. `stretch` makes them as thick as the line, and
/// `share` divides its length evenly among them.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Schema<LineLayout>& schema);

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  void Place(const Children& children) override;

  int _axis;
  bool _stretch = false;
  bool _share = false;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
 public:
  static void Describe(Schema<HorizontalLayout>& schema);
  HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
 public:
  static void Describe(Schema<VerticalLayout>& schema);
  VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& schema);

  /// 0 means as many as fit.
  int Columns() const { return _columns; }
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);

 private:
  void Place(const Children& children) override;

  int _columns = 0;
  Vec2 _cellSize{100};
};

/// Its object keeps its own place within a layout.
class IgnoreLayout final : public Component {};

}  // namespace paws
