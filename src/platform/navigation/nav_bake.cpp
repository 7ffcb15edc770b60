/*
 * Turns floor and obstacle rectangles into a navigation mesh through Recast and Detour, one stage
 * for each call of Step. The rectangles are first painted onto a grid of cells, which becomes a
 * height field one slab thick. Later stages shrink the walkable part by the agent's radius, split
 * it into regions and trace these into polygons. The stages share their data through Work and must
 * run in order, as each reads what the one before it left there. A stage that fails throws.
 */
#include "platform/navigation/nav_bake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/navigation/nav_mesh.h"

namespace paws {
namespace {

// The world is flat, so every floor cell is one slab whose top is at y = 0.
constexpr float kSlabHeight = 1.0F;
constexpr int kHeadroom = 3;             // slabs; the least that Recast takes
constexpr int kSmallestIsland = 16;      // cells; anything smaller is a gap behind furniture
constexpr int kSmallestRegion = 200;     // cells
constexpr float kOutlineError = 0.9F;    // cells
constexpr int kLongestEdge = 24;         // cells; long thin polygons make for detours
constexpr unsigned short kWalkable = 1;  // polygon flag

void Require(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("Navigation bake failed: ") + step);
}

Vec2 Forward(const GroundRect& rect) { return {-rect.right.y, rect.right.x}; }

/// Half the size of the upright box around a rectangle.
Vec2 Reach(const GroundRect& rect) {
  // With `right` (0.6, 0.8) and half sizes 2 and 1, this gives (1.2 + 0.8, 1.6 + 0.6) = (2, 2.2).
  return glm::abs(rect.right) * rect.halfSize.x + glm::abs(Forward(rect)) * rect.halfSize.y;
}

/// Which cells of the ground have free floor.
struct FloorPlan {
  FloorPlan(const NavGeometry& geometry, float size) : cellSize(size) {
    // The bounds start inside out, so that the first floor sets both. Without a floor they would
    // stay so, which is why Step returns before it gets here.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max = -min;
    for (const GroundRect& floor : geometry.floors) {
      min = glm::min(min, floor.center - Reach(floor));
      max = glm::max(max, floor.center + Reach(floor));
    }
    // Whole cells from the world's origin, so that edges stay put when the floor grows.
    origin = glm::floor(min / cellSize) * cellSize;
    // With cells of 0.5, floors from 1.3 to 2.6 get an origin of 1.0 and ceil(3.2) = 4 cells, up
    // to 3.0.
    cells = glm::ivec2(glm::ceil((max - origin) / cellSize));
    isFree.resize(static_cast<std::size_t>(cells.x) * cells.y);

    // Every floor comes before any obstacle, so an obstacle also cuts through overlapping floors,
    // whatever their order.
    for (const GroundRect& floor : geometry.floors) Paint(floor, true);
    // With cells of 0.5, a wall 0.1 thick is painted 0.75 thick, more than the 0.5 between
    // neighbouring centres.
    for (GroundRect obstacle : geometry.obstacles) {
      // However thin a wall is, it must cover the centres of a row of cells.
      obstacle.halfSize = glm::max(obstacle.halfSize, Vec2(cellSize * 0.75F));
      Paint(obstacle, false);
    }
  }

  void Paint(const GroundRect& rect, bool free) {
    // Obstacles may reach past the grid, which is only as large as the floors. For one wholly
    // outside, `last` falls below `first` or `first` passes `last`, and nothing is painted.
    const glm::ivec2 first = glm::max(Cell(rect.center - Reach(rect)), glm::ivec2(0));
    const glm::ivec2 last = glm::min(Cell(rect.center + Reach(rect)), cells - 1);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        // A cell belongs to the rectangle if its centre does, measured along the rectangle's own
        // two sides.
        const Vec2 offset = origin + (Vec2(x, z) + 0.5F) * cellSize - rect.center;
        if (std::abs(glm::dot(offset, rect.right)) <= rect.halfSize.x &&
            std::abs(glm::dot(offset, Forward(rect))) <= rect.halfSize.y) {
          isFree[z * cells.x + x] = free;
        }
      }
    }
  }

  glm::ivec2 Cell(Vec2 point) const { return glm::floor((point - origin) / cellSize); }

  float cellSize;
  Vec2 origin{0};
  glm::ivec2 cells{0};
  std::vector<std::uint8_t> isFree;
};

}  // namespace

struct NavBake::Work {
  void LayFloor() {
    const FloorPlan plan(geometry, settings.cellSize);
    const Vec2 end = plan.origin + Vec2(plan.cells) * plan.cellSize;
    const Vec3 min{plan.origin.x, -kSlabHeight, plan.origin.y};
    const Vec3 max{end.x, kSlabHeight * kHeadroom, end.y};
    Require(rcCreateHeightfield(&context, slabs, plan.cells.x, plan.cells.y, &min.x, &max.x,
                                plan.cellSize, kSlabHeight),
            "height field");
    for (int z = 0; z < plan.cells.y; ++z) {
      for (int x = 0; x < plan.cells.x; ++x) {
        if (!plan.isFree[z * plan.cells.x + x]) continue;
        // The span fills the slab from 0 to 1, counted from the field's bottom at y = -1, which
        // puts its top at y = 0.
        Require(rcAddSpan(&context, slabs, x, z, 0, 1, RC_WALKABLE_AREA, 0), "floor");
      }
    }
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 0, slabs, field), "compact field");
  }

  void KeepMargins() {
    // Rounded up, so the margin is never less than the radius: 1.2 over cells of 0.5 is 2.4, and 3
    // cells are cut away. The distances come after this, since they are measured to the new edges,
    // and the regions are built from them.
    const int margin = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    Require(rcErodeWalkableArea(&context, margin, field), "margins");
    Require(rcBuildDistanceField(&context, field), "distances");
  }

  void FindRegions() {
    // With cells of 0.5, an island needs 16 * 0.25 = 4 square units to stay, and regions under 50
    // are merged into a neighbour where possible.
    Require(rcBuildRegions(&context, field, 0, kSmallestIsland, kSmallestRegion), "regions");
  }

  void MakeMesh() {
    rcContourSet outlines;
    Require(rcBuildContours(&context, field, kOutlineError, kLongestEdge, outlines), "outlines");
    // Nothing walkable is left, for instance when the margins used up a narrow floor. That is no
    // failure: `mesh` stays null.
    if (outlines.nconts == 0) return;
    rcPolyMesh polygons;
    Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons), "polygons");
    // Detour's default filter, which NavMesh uses, passes over polygons without any flag set.
    std::fill_n(polygons.flags, polygons.npolys, kWalkable);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = kSlabHeight * kHeadroom;
    params.walkableRadius = settings.agentRadius;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates `data` and copies the polygons into it, so they may go out of scope here.
    // NavMesh takes the block over.
    Require(dtCreateNavMeshData(&params, &data, &size), "path data");
    mesh = std::make_unique<NavMesh>(data, size);
  }

  NavGeometry geometry;
  NavSettings settings;
  std::size_t stepsDone = 0;
  rcContext context{false};
  rcHeightfield slabs;
  rcCompactHeightfield field;
  std::unique_ptr<NavMesh> mesh;
};

NavBake::NavBake(NavGeometry geometry, const NavSettings& settings)
    : _work(std::make_unique<Work>()) {
  _work->geometry = std::move(geometry);
  _work->settings = settings;
}

NavBake::~NavBake() = default;

bool NavBake::Step() {
  static constexpr std::array kSteps{&Work::LayFloor, &Work::KeepMargins, &Work::FindRegions,
                                     &Work::MakeMesh};
  if (_work->geometry.floors.empty()) return true;
  // The first three calls return false and the fourth true. Further calls do nothing and return
  // true again.
  if (_work->stepsDone < kSteps.size()) (*_work.*kSteps[_work->stepsDone++])();
  return _work->stepsDone == kSteps.size();
}

// Gives the mesh away, so a second call returns null, as does one before the last step.
std::unique_ptr<NavMesh> NavBake::TakeMesh() { return std::move(_work->mesh); }

}  // namespace paws
