/*
 * Creates a service, fills its members, initialises it and enters it for ticking, in that order,
 * and later disposes it.
 */
#include "framework/di/di_handler.h"

#include <utility>

#include "framework/di/di_container.h"

namespace paws {

DiHandler& DiHandler::AsSingleton() {
  _isSingleton = true;
  _instance = GetOrCreateInstance();
  return *this;
}

DiHandler::Instance DiHandler::GetOrCreateInstance() {
  return _isSingleton && _instance.object ? _instance : _create();
}

void* DiHandler::Setup() {
  // Cleared before the work, so a dependency cycle that returns here during `introduce` gets the
  // existing object instead of recursing without end.
  if (std::exchange(_needSetup, false)) {
    _instance = GetOrCreateInstance();
    Injector injector;
    if (_instance.introduce) _instance.introduce(injector);
    if (_instance.initializable != nullptr) _instance.initializable->Initialize();
    if (_instance.updatable != nullptr) DiContainer::AddUpdatable(*_instance.updatable);
  }
  return _instance.object.get();
}

void DiHandler::Dispose() {
  if (_needSetup || _instance.disposable == nullptr) return;
  // Nulled before the call, which makes a repeated `Dispose` do nothing.
  std::exchange(_instance.disposable, nullptr)->Dispose();
}

}  // namespace paws
