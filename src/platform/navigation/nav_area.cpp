/*
 * Keeps a list of the enabled areas and turns it into plain ground rectangles for a bake, sorted
 * into floors and obstacles.
 */
#include "platform/navigation/nav_area.h"

#include "platform/content/schema.h"

namespace paws {
namespace {

std::vector<const NavArea*> activeAreas;

}  // namespace

void NavArea::Describe(Schema<NavArea>& schema) {
  schema.Field("size", &NavArea::_size).Required().Positive();
  schema.Field("center", &NavArea::_center);
}

NavGeometry NavArea::Collect() {
  NavGeometry geometry;
  for (const NavArea* area : activeAreas) {
    const Quat rotation = area->GetTransform().Rotation();
    // The centre offset is turned with the object, so an area set off to one side swings around
    // its object. Size is halved below: 4 by 2 becomes half sizes 2 and 1.
    const Vec3 center =
        area->GetTransform().Position() + rotation * Vec3(area->_center.x, 0, area->_center.y);
    const Vec3 right = rotation * kRight;
    (area->_isFloor ? geometry.floors : geometry.obstacles)
        .push_back({{center.x, center.z}, area->_size * 0.5F, {right.x, right.z}});
  }
  return geometry;
}

void NavArea::OnEnabled() { activeAreas.push_back(this); }

void NavArea::OnDisabled() { std::erase(activeAreas, this); }

void NavFloor::Describe(Schema<NavFloor>& schema) { schema.Extends<NavArea>(); }

void NavObstacle::Describe(Schema<NavObstacle>& schema) { schema.Extends<NavArea>(); }

}  // namespace paws
