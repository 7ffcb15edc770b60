#include "framework/di/di_root.h"

#include "framework/di/di_container.h"
#include "framework/helpers/main_thread_dispatcher.h"

namespace paws {

void DiRoot::Install() {
  OnInstall();
  PostInstall();
}

void DiRoot::PostInstall() { DiContainer::PostProcess(); }

void DiRoot::OnCreated() {
  MainThreadDispatcher::Instance();  // before any worker can ask for it
  Install();
  Run();
}

void DiRoot::OnUpdate() { DiContainer::Update(); }

}  // namespace paws
