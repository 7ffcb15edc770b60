/*
 * Gives the game its view of the desktop through SDL. The machine facts and both events are static
 * locals, made at first use and shared by every caller. A link must pass the scheme check, is then
 * announced, and only after that goes to SDL.
 */
#include "platform/services/device.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/content/template.h"
#include "platform/core/log.h"
#include "platform/ui/motion.h"

namespace paws {
namespace {

constexpr std::array<std::string_view, 3> kLinkSchemes{"http://", "https://", "market://"};

bool HasVisibleWindow() {
  // SDL gives null while its video part is not started.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) != "offscreen";
}

}  // namespace

DeviceInfo& Device::Info() {
  static DeviceInfo info{
      .platform = SDL_GetPlatform(), .model = "Desktop", .memoryMegabytes = SDL_GetSystemRAM()};
  return info;
}

std::string_view Device::Identifier() { return "games.paws.pairs"; }

std::string_view Device::Version() { return PAWS_RELEASE; }

void Device::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void Device::ShowToast(std::string_view message) {
  static Ref<Toast> toast;
  // Built again only when the reference is empty. The screen is kept across loads, so one instance
  // can serve many scenes.
  if (!toast) {
    SceneObject& screen = Template::Load("Prefabs/Services/Toast").Instantiate();
    screen.KeepAcrossLoads();
    toast = screen.GetInChildren<Toast>();
  }
  toast->Show(std::string(message));
}

void Device::OpenUrl(const std::string& url) {
  if (std::ranges::none_of(kLinkSchemes, [&](auto scheme) { return url.starts_with(scheme); })) {
    Log::Error("Cannot open \"{}\": only http, https and market links are opened", url);
    return;
  }
  // Raised ahead of the window check, so listeners hear of an accepted link even under the
  // offscreen driver, where nothing is opened.
  OnUrlOpened().Raise(url);
  if (HasVisibleWindow() && SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Cannot open \"{}\": {}", url, SDL_GetError());
    ShowToast("The link could not be opened");
  }
}

void Device::OpenStorePage(std::string_view identifier) {
  OpenUrl("market://details?id=" + std::string(identifier));
}

Event<const std::string&>& Device::OnUrlOpened() {
  static Event<const std::string&> opened;
  return opened;
}

Event<bool>& Device::OnForegroundChanged() {
  static Event<bool> changed;
  return changed;
}

}  // namespace paws
