/*
 * Plans a way as a chain of polygons and keeps it in a Detour corridor, which shifts along with
 * the walker. After planning and after each move, `FindCorners` works out the next corners and the
 * remaining distance anew, and their getters only return what it stored.
 */
#include "platform/navigation/nav_route.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourPathCorridor.h>

namespace paws {
namespace {

constexpr int kMaxPolygons = 512;
constexpr int kMaxCorners = 64;
/// How far ahead a walker looks for a straighter way than the one it was given.
constexpr float kShortcutRange = 30.0F;

}  // namespace

NavRoute::NavRoute(const NavMesh& mesh, const NavPoint& from, Vec3 target)
    : _mesh(mesh), _corridor(std::make_unique<dtPathCorridor>()) {
  NavPoint end = mesh.NearestReachable(from, target);
  std::array<dtPolyRef, kMaxPolygons> polygons{from.polygon};
  int count = 0;
  // The start polygon is already in the array, so a search that finds nothing still leaves a
  // corridor of one. The limit is one less than the corridor's, which must be larger than the
  // path.
  mesh._query->findPath(from.polygon, end.polygon, &from.position.x, &end.position.x,
                        mesh._filter.get(), polygons.data(), &count, kMaxPolygons - 1);
  _corridor->init(kMaxPolygons);
  _corridor->reset(from.polygon, &from.position.x);
  _corridor->setCorridor(&end.position.x, polygons.data(), std::max(count, 1));
  FindCorners();
}

NavRoute::~NavRoute() = default;

NavPoint NavRoute::Position() const {
  return {glm::make_vec3(_corridor->getPos()), _corridor->getFirstPoly()};
}

Vec3 NavRoute::End() const { return glm::make_vec3(_corridor->getTarget()); }

void NavRoute::MoveTo(Vec3 position) {
  position.y = 0;
  _corridor->movePosition(&position.x, _mesh._query.get(), _mesh._filter.get());
  // This aims at a corner found before the move, so the corners must be searched again afterwards.
  _corridor->optimizePathVisibility(&_cornerAfterNext.x, kShortcutRange, _mesh._query.get(),
                                    _mesh._filter.get());
  FindCorners();
}

void NavRoute::FindCorners() {
  std::array<Vec3, kMaxCorners> corners;
  std::array<unsigned char, kMaxCorners> flags;
  std::array<dtPolyRef, kMaxCorners> polygons;
  const int count = _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(),
                                           kMaxCorners, _mesh._query.get(), _mesh._filter.get());
  // Detour leaves out a corner that the walker is already on. At the end there are none, the
  // distance is 0 and the agent's `HasPath` turns false.
  _nextCorner = count > 0 ? corners[0] : End();
  _cornerAfterNext = count > 1 ? corners[1] : _nextCorner;
  _remainingDistance = 0;
  Vec3 previous = Position().position;
  for (int i = 0; i < count; ++i) {
    _remainingDistance += glm::distance(previous, corners[i]);
    previous = corners[i];
  }
}

}  // namespace paws
