#include "framework/windows/windows_storage.h"

#include <map>
#include <typeindex>

namespace paws {
namespace {

std::map<std::type_index, WindowCreateInfo> controllersLayers;

}  // namespace

void WindowsStorage::Store(const std::type_info& presenter, WindowCreateInfo info) {
  controllersLayers[presenter] = std::move(info);
}

WindowCreateInfo WindowsStorage::GetWindowInfo(const std::type_info& presenter) {
  const auto found = controllersLayers.find(presenter);
  return found == controllersLayers.end() ? WindowCreateInfo() : found->second;
}

}  // namespace paws
