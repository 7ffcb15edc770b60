#include "platform/host/display.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/host/frame_pacer.h"
#include "platform/host/process.h"
#include "platform/host/window_input.h"
#include "platform/render/raster/typeface.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/main_loop.h"
#include "platform/services/device.h"

#ifdef __SANITIZE_ADDRESS__
/// The leak checker follows the thread-local storage that libraries take as they run, and can take
/// a block of the graphics driver's compiler for something else and fault on reading it at exit.
/// That storage is left unread: what it holds belongs to the driver.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace paws {
namespace {

constexpr glm::ivec2 kSmallestWindow{135, 240};
constexpr int kRoomForTitleBar = 64;
constexpr std::string_view kIcon = "🐶";

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
const char* DesktopDrivers() {
  if (const char* chosen = Environment("SDL_VIDEODRIVER")) return chosen;
  const bool hasX11 = Environment("DISPLAY") != nullptr;
  if (Environment("WAYLAND_DISPLAY") != nullptr) return hasX11 ? "wayland,x11" : "wayland";
  if (hasX11) return "x11";
  throw std::runtime_error(
      "There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// What the desktop drivers were told, as " (DISPLAY=:0)", for a message.
std::string DisplaySettings(std::string_view drivers) {
  std::vector<std::string> settings;
  if (drivers == "offscreen") return "";
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (const char* value = Environment(name))
      settings.push_back(fmt::format("{}={}", name, value));
  }
  return settings.empty() ? "" : fmt::format(" ({})", fmt::join(settings, ", "));
}

/// A software rasteriser takes and frees megabytes in every frame. Left to itself, the allocator
/// hands them back to the system each time, and faulting them in again costs milliseconds.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
#endif
}

/// The graphics driver and D-Bus never free some of what they take as they start. While one of
/// these lives, a sanitized build does not count that against the game.
struct LibraryLeaksIgnored {
#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler disabler;
#endif
};

/// The graphics driver also leaves some of what it takes as it draws, and once it is unloaded a
/// sanitized build can no longer tell that memory from the game's own leaks. So such a build keeps
/// the driver loaded until the process ends.
void KeepGraphicsDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.find("/dri/") != std::string_view::npos)
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers)
    dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

class Video {
 public:
  explicit Video(const char* drivers) {
    KeepFreedMemory();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      Fail(fmt::format("Cannot open the display{}", DisplaySettings(drivers)));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // for the smoothing of the world's edges
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

glm::ivec2 SizeThatFits() {
  constexpr glm::ivec2 kWanted = Display::kDefaultSize;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kWanted;
  const int height = std::clamp(usable.h - kRoomForTitleBar, kSmallestWindow.y, kWanted.y);
  return {height * kWanted.x / kWanted.y, height};
}

SDL_Window* CreateWindow(const char* title, glm::ivec2 size, Uint32 flags) {
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.x, size.y, SDL_WINDOW_OPENGL | flags);
  if (window == nullptr) Fail("Cannot open a window on the display");
  return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) Fail("The display does not offer OpenGL ES 3.0");
  return context;
}

}  // namespace

/// Each depends on those before it.
struct Display::Parts {
  Parts(const char* drivers, const char* title, std::optional<glm::ivec2> size, Uint32 flags)
      : video(drivers),
        window(CreateWindow(title, size ? *size : SizeThatFits(), flags), SDL_DestroyWindow),
        context(CreateContext(window.get()), SDL_GL_DeleteContext) {
    KeepGraphicsDriverLoaded();
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  Renderer renderer;
};

Display::Display(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}
Display::Display(Display&& other) noexcept = default;
Display::~Display() = default;

Display Display::OpenWindow(const char* title, std::optional<glm::ivec2> size) {
  [[maybe_unused]] const LibraryLeaksIgnored ignored{};
  auto parts = std::make_unique<Parts>(DesktopDrivers(), title, size,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Window* window = parts->window.get();
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  const Bitmap icon = typeface::RasteriseEmoji(kIcon);
  SDL_SetWindowIcon(window, icon.AsSurface().get());
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
  if (dpi > 0) Screen::SetDpi(dpi);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();  // or a held key may bring up the desktop's accent picker
  return Display(std::move(parts));
}

void Display::ShowProblem(const char* title, const std::string& message) {
  const char* drivers = nullptr;
  try {
    drivers = DesktopDrivers();
  } catch (const std::runtime_error&) {
    return;
  }
  const std::string_view chosen = drivers;
  if (chosen.find("offscreen") != std::string_view::npos ||
      chosen.find("dummy") != std::string_view::npos) {
    return;
  }
  [[maybe_unused]] const LibraryLeaksIgnored ignored{};
  try {
    const Video video(drivers);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
  } catch (const std::runtime_error&) {
    // The line is on stderr already.
  }
}

Display Display::OpenOffscreen(glm::ivec2 size) {
  [[maybe_unused]] const LibraryLeaksIgnored ignored{};
  Screen::SetWindowSize(size);
  return Display(std::make_unique<Parts>("offscreen", "", size, 0));
}

void Display::RunUntilQuit() {
  SDL_Window* window = _parts->window.get();
  FramePacer pacer;
  bool wasShown = true;
  while (!MainLoop::IsQuitRequested() && !Process::WasAskedToStop()) {
    const double seconds = pacer.NextFrame();
    PumpWindowInput(window);
    MainLoop::Step(seconds);
    const bool shown =
        (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    if (std::exchange(wasShown, shown) != shown)
      Guarded(nullptr, [&] { Device::OnForegroundChanged().Raise(shown); });
    if (!shown) continue;
    _parts->renderer.Draw();
    SDL_GL_SwapWindow(window);
  }
}

void Display::Draw() {
  _parts->renderer.Draw();
  glFinish();
}

Bitmap Display::Capture() {
  Draw();
  return Renderer::ReadWindow();
}

}  // namespace paws
