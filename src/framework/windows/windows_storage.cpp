/*
 * Keeps a process-wide map from presenter type to the layer, template path and attach function of
 * its window. Store fills the map on behalf of the Register template, and GetWindowInfo hands out
 * copies of its entries.
 */
#include "framework/windows/windows_storage.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

namespace paws {
namespace {

constexpr std::string_view kWindowsBasePath = "Prefabs/Windows";

std::map<std::type_index, WindowCreateInfo> controllersLayers;

}  // namespace

void WindowsStorage::Store(const std::type_info& presenter, std::string_view templateName,
                           std::string_view layerName, WindowCreateInfo::Attach attach) {
  // A template named "Shop" is stored as "Prefabs/Windows/Shop".
  controllersLayers[presenter] = {std::string(layerName),
                                  fmt::format("{}/{}", kWindowsBasePath, templateName), attach};
}

WindowCreateInfo WindowsStorage::GetWindowInfo(const std::type_info& presenter) {
  const auto found = controllersLayers.find(presenter);
  return found == controllersLayers.end() ? WindowCreateInfo() : found->second;
}

}  // namespace paws
