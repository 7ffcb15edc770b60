/*
 * Owns the mesh and the bake that replaces it. `Bake` only queues a request; `Step`, run in the
 * agents' stage, starts a bake for the queue, advances it, installs its result, and then steps the
 * agents on whatever mesh there is.
 */
#include "platform/navigation/nav_mesh_controller.h"

#include <utility>

#include "platform/content/schema.h"
#include "platform/navigation/nav_area.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

using Callbacks = std::vector<Delegate<>>;

struct State {
  NavSettings settings;
  std::unique_ptr<NavMesh> mesh;
  std::unique_ptr<NavBake> bake;
  Callbacks onReady;
  Callbacks onBaked;   ///< Wait for the bake under way.
  Callbacks requests;  ///< Wait for one that has not begun.
};

State state;

void CallAll(const Callbacks& callbacks) {
  for (const Delegate<>& callback : callbacks) Guarded(nullptr, callback);
}

}  // namespace

void NavMeshSurface::Describe(Schema<NavMeshSurface>& schema) {
  schema.Field("cellSize", &NavMeshSurface::_cellSize).AtLeast(0.1);
  schema.Field("agentRadius", &NavMeshSurface::_agentRadius).AtLeast(0);
}

void NavMeshController::Initialise(const NavMeshSurface& surface) {
  state.settings = surface.Settings();
}

void NavMeshController::Reset() {
  Install(nullptr);
  state = {};
}

void NavMeshController::Bake(Delegate<> onBaked) {
  static bool isStepping = false;
  // The step joins the loop at the first request and only once; `Reset` does not take it out.
  if (!std::exchange(isStepping, true)) MainLoop::At(Stage::Agents).Add(&NavMeshController::Step);
  state.requests.push_back(std::move(onBaked));
}

void NavMeshController::InvokeOrSubscribe(Delegate<> onReady) {
  if (IsReady()) {
    onReady();
  } else {
    state.onReady.push_back(std::move(onReady));
  }
}

const NavMesh* NavMeshController::Mesh() { return state.mesh.get(); }

Vec3 NavMeshController::NearestReachable(Vec3 from, Vec3 target) {
  if (!IsReady()) return target;
  return state.mesh->NearestReachable(state.mesh->Nearest(from), target).position;
}

void NavMeshController::Step() {
  if (!state.bake && !state.requests.empty()) {
    state.bake = std::make_unique<NavBake>(NavArea::Collect(), state.settings);
    // All requests queued so far share this bake. Those that come while it runs wait for the next,
    // which collects the scene afresh.
    state.onBaked = std::exchange(state.requests, {});
  }
  // Held here meanwhile, so that a step that throws ends its bake.
  if (std::unique_ptr<NavBake> bake = std::move(state.bake)) {
    if (bake->Step()) {
      Install(bake->TakeMesh());
      // The lists are emptied before the calls, so a callback can bake or subscribe again without
      // changing the list being walked.
      if (IsReady()) CallAll(std::exchange(state.onReady, {}));
      CallAll(std::exchange(state.onBaked, {}));
    } else {
      state.bake = std::move(bake);
    }
  }
  if (IsReady()) NavMeshAgent::StepAll();
}

void NavMeshController::Install(std::unique_ptr<NavMesh> mesh) {
  // This comes first because routes refer to the old mesh, which the next line destroys.
  NavMeshAgent::LeaveMesh();
  state.mesh = std::move(mesh);
}

}  // namespace paws
