/*
 * Composes a frame in the window from back to front: the surround, the world or a plain
 * background, then the flat things over the world and those of the screen. The world goes through
 * a target of its own, which is resolved into the window before the overlays are drawn. All flat
 * layers share one atlas and one pass.
 */
#include "platform/render/renderer.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace paws {
namespace {

constexpr Color kSurround = Color::Hex(0x3B2F4A);

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void Renderer::Draw() {
  const Camera* camera = Camera::Main();
  const glm::ivec2 origin = Screen::Origin();
  const glm::ivec2 size = Screen::Size();
  Animator::PoseLazyAnimators();
  _frame.CollectScreen();

  // Clearing ignores the viewport, so this paints the whole window, including the bars beside the
  // game.
  if (size != Screen::WindowSize()) Clear(kSurround);
  if (!_frame.screen.CoversScreen()) {
    if (_frame.SeesWorld()) {
      DrawWorld(*camera);
    } else {
      // Only a scissor confines a clear to the game's part and spares the bars.
      glEnable(GL_SCISSOR_TEST);
      glScissor(origin.x, origin.y, size.x, size.y);
      Clear(camera != nullptr ? camera->Background() : kSurround);
      glDisable(GL_SCISSOR_TEST);
    }
  }
  // Set again here because drawing the world may have changed it.
  glViewport(origin.x, origin.y, size.x, size.y);
  _flatPass.Draw(_frame.overWorld, _frame.atlas, origin);
  _flatPass.Draw(_frame.screen, _frame.atlas, origin);
}

void Renderer::DrawWorld(const Camera& camera) {
  const CameraView view = camera.GetView();
  if (!_worldTarget || _worldTarget->Size() != view.size) _worldTarget.emplace(view.size);
  if (!_worldRenderer) _worldRenderer.emplace();
  _worldTarget->Begin(camera.Background());
  _worldRenderer->Draw(view);
  glFlush();  // a software rasteriser fills the models in while the flat things are gathered
  _frame.CollectWorld();
  _flatPass.Draw(_frame.world, _frame.atlas, {0, 0});
  _worldTarget->Resolve(Screen::Origin());
}

Bitmap Renderer::ReadWindow() {
  const glm::ivec2 size = Screen::WindowSize();
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  // OpenGL delivers the bottom row first, while a bitmap begins with the top one.
  bitmap.FlipVertically();
  return bitmap;
}

}  // namespace paws
