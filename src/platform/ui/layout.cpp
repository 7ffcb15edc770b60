/*
 * Lays out an object's children in a line or a grid when something has changed. Arrange compares
 * the present state with a snapshot of the last pass, gathers the children that take part, lets
 * the subclass's Place set them, and takes a new snapshot. Place must call FitAround before
 * BlockStart, because the start depends on the group's final size.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/content/schema.h"

namespace paws {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("padding", &LayoutGroup::_padding);
  schema.Field("spacing", &LayoutGroup::_spacing);
  schema.Field("align", &LayoutGroup::_align);
  schema.Field("fit", &LayoutGroup::_fit);
}

Vec2 LayoutGroup::Room() const {
  return GetRect().Size() - Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
}

void LayoutGroup::FitAround(int axis, float length) {
  if (!_fit) return;
  Vec2 size = GetRect().Size();
  // Padding is ordered left, bottom, right, top, so an axis and the axis plus 2 are opposite
  // sides.
  size[axis] = length + _padding[axis] + _padding[axis + 2];
  GetRect().SetSize(size);
}

Vec2 LayoutGroup::BlockStart(Vec2 size) const {
  // Alignment hands out the spare room: with 60 spare in width and a point x of 0.5, the block
  // begins 30 past the left padding. The y is flipped because offsets run downwards.
  return Vec2(_padding.x, _padding.w) + (Room() - size) * Vec2(_align.point.x, 1 - _align.point.y);
}

void LayoutGroup::Put(RectTransform& child, Vec2 start, Vec2 size) {
  const Vec2 topLeft(0, 1);
  child.SetAnchors(topLeft, topLeft);
  child.SetSizeDelta(size);
  // Moves from the top left corner to the child's pivot, with y upwards: a central pivot in a
  // child of 100 by 40 adds (50, -20).
  child.SetAnchoredPosition(Vec2(start.x, -start.y) + (child.Pivot() - topLeft) * size);
}

void LayoutGroup::OnEnabled() {
  MarkDirty();
  SetArranged(true);
}

void LayoutGroup::OnDisabled() { SetArranged(false); }

bool LayoutGroup::HasChanged() const {
  if (_isDirty || _childrenVersion != Object().ChildrenVersion() || _size != GetRect().Size()) {
    return true;
  }
  // Placed children are anchored to one point, so this is their whole size.
  return !std::ranges::equal(_children, _childSizes, [](const auto& child, Vec2 size) {
    // A reference that has become empty counts as a change, as does a child resized since the last
    // pass.
    return child && child->SizeDelta() == size;
  });
}

bool LayoutGroup::Arrange() {
  if (!HasChanged()) return false;
  _children.clear();
  for (const SceneObject* child : Object().Children()) {
    if (child->ActiveSelf() && child->HasRect() && child->Get<IgnoreLayout>() == nullptr) {
      _children.emplace_back(&child->GetRect());
    }
  }
  Place(_children);
  _isDirty = false;
  // Recorded after Place, which may resize the group and its children; an earlier snapshot would
  // make the layout's own work look like a change.
  _childrenVersion = Object().ChildrenVersion();
  _size = GetRect().Size();
  _childSizes.clear();
  for (const auto& child : _children) _childSizes.push_back(child->SizeDelta());
  return true;
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Extends<LayoutGroup>();
  schema.Field("stretch", &LineLayout::_stretch);
  schema.Field("share", &LineLayout::_share);
}

void LineLayout::Place(const Children& children) {
  const int across = 1 - _axis;
  const auto count = static_cast<float>(children.size());
  const float gaps = Spacing()[_axis] * std::max(0.0F, count - 1);
  std::vector<Vec2> sizes;
  float length = gaps;
  for (const auto& child : children) {
    Vec2& size = sizes.emplace_back(child->Size());
    // A room of 320 with two gaps of 10 leaves 100 for each of three children.
    if (_share) size[_axis] = (Room()[_axis] - gaps) / count;
    if (_stretch) size[across] = Room()[across];
    length += size[_axis];
  }
  FitAround(_axis, length);

  float along = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 block = sizes[i];
    // Along the line all children share one block, but across it each is aligned by its own
    // thickness.
    block[_axis] = length;
    Vec2 start = BlockStart(block);
    start[_axis] += along;
    Put(*children[i], start, sizes[i]);
    along += sizes[i][_axis] + Spacing()[_axis];
  }
}

void HorizontalLayout::Describe(Schema<HorizontalLayout>& schema) { schema.Extends<LineLayout>(); }

void VerticalLayout::Describe(Schema<VerticalLayout>& schema) { schema.Extends<LineLayout>(); }

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Extends<LayoutGroup>();
  schema.Field("columns", &GridLayout::_columns).AtLeast(0);
  schema.Field("cellSize", &GridLayout::_cellSize);
}

void GridLayout::SetCellSize(Vec2 size) {
  if (std::exchange(_cellSize, size) != size) MarkDirty();
}

void GridLayout::Place(const Children& children) {
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = _cellSize + Spacing();
  // The last cell in a row needs no spacing after it, so one is added to the room: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110, or 3.
  const int fitting = static_cast<int>((Room().x + Spacing().x) / std::max(pitch.x, 1.0F));
  const int columns = _columns > 0 ? _columns : std::max(1, fitting);
  // The row count rounds up, so 7 children in 3 columns take 3 rows.
  const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
  // With no children, taking off the spacing would give a negative size.
  const Vec2 block = glm::max(cells * pitch - Spacing(), 0.0F);
  FitAround(1, block.y);
  const Vec2 start = BlockStart(block);
  for (int i = 0; i < count; ++i) {
    Put(*children[i], start + Vec2(i % columns, i / columns) * pitch, _cellSize);
  }
}

}  // namespace paws
