/*
 * Finds the interface's pages by their type, shows and hides them, and moves the HUD behind or in
 * front of them. The static functions work through one instance that is set on creation, so
 * creation must come before any page is shown. Initialising then prepares every page and opens the
 * game page. The rest measures the screen, to tell tablets from phones, and places interface
 * elements over points in the world.
 */
#include "clinic/progression/pages/ui_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "clinic/progression/pages/ui_game.h"
#include "clinic/world/camera/camera_controller.h"
#include "platform/content/schema.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace paws::clinic {
namespace {

constexpr int kHUDOrder = 1000;
constexpr int kCoveredHUDOrder = 800;

Ref<UIController> instance;
bool isTablet = false;

}  // namespace

void UIController::Describe(Schema<UIController>& schema) {
  schema.Field("hudCanvas", &UIController::_hudCanvas);
  schema.Field("pages", &UIController::_pages).Required();
}

void UIController::OnCreated() {
  instance = this;
  isTablet = GetTabletStage();
  // A tablet's screen is wide enough to be given the reference height; a phone's the width.
  const float match = isTablet ? 1 : 0;
  if (_hudCanvas) _hudCanvas->SetMatch(match);
  for (UIPage* page : _pages) {
    if (auto* canvas = page != nullptr ? page->Object().Get<Canvas>() : nullptr) {
      canvas->SetMatch(match);
    }
  }
}

// Each page is initialised and its canvas switched off before the game page is opened, so that one
// alone starts out enabled.
void UIController::Initialise() {
  for (UIPage* page : _pages) {
    page->Init();
    page->GetCanvas().SetEnabled(false);
  }
  ShowPage<UIGame>();
}

UIPage* UIController::FindPage(std::type_index pageType) {
  if (!instance) return nullptr;
  for (UIPage* page : instance->_pages) {
    // Compares the exact type of the object, so asking for a base class does not find a page
    // derived from it.
    if (page != nullptr && pageType == typeid(*page)) return page;
  }
  return nullptr;
}

// For callers that cannot do without the page. It also throws when no controller has been created,
// because the search then finds nothing.
UIPage& UIController::GetPage(std::type_index pageType) {
  UIPage* page = FindPage(pageType);
  if (page == nullptr) throw std::out_of_range(fmt::format("No page is a {}", pageType.name()));
  return *page;
}

UIGame& UIController::GamePage() { return GetPage<UIGame>(); }

UIGame* UIController::FindGamePage() { return static_cast<UIGame*>(FindPage(typeid(UIGame))); }

void UIController::ShowPage(std::type_index pageType, bool immediately) {
  UIPage& page = GetPage(pageType);
  page.GetCanvas().SetEnabled(true);
  if (immediately) {
    page.ShowImmediately();
  } else {
    page.Show();
  }
  // Raised before the current page is updated, so a listener that asks for the current page still
  // gets the previous answer.
  OnPageOpenedEvent.Raise(page, pageType);
  instance->_currentPage = &page;
  if (page.CoversHUD()) ChangeHUDCanvasSortOrder(kCoveredHUDOrder);
}

void UIController::HidePage(std::type_index pageType, bool immediately) {
  UIPage& page = GetPage(pageType);
  if (immediately) {
    page.HideImmediately();
  } else {
    page.Hide();
  }
  OnPageClosedEvent.Raise(page, pageType);
  // With no page recorded, the game page counts as the current one.
  instance->_currentPage = nullptr;
  if (page.CoversHUD()) ChangeHUDCanvasSortOrder(kHUDOrder);
}

std::type_index UIController::CurrentPage() {
  const UIPage* page = instance->_currentPage;
  return page != nullptr ? typeid(*page) : typeid(UIGame);
}

Canvas* UIController::HUDCanvas() { return instance->_hudCanvas; }

void UIController::ChangeHUDCanvasSortOrder(int order) {
  if (Canvas* hud = HUDCanvas()) hud->SetSortingOrder(order);
}

bool UIController::IsTablet() { return isTablet; }

bool UIController::GetTabletStage() {
  constexpr float kLargestPhoneInches = 6.5F;
  constexpr float kSquattestPhone = 1.5F;
  const Vec2 size = Screen::Size();
  const float elongation = std::max(size.x, size.y) / std::min(size.x, size.y);
  // Both tests must hold. A screen of 2048 by 1536 at 264 dots per inch measures about 9.7 inches
  // with a ratio of 1.33, which makes it a tablet. One of 2400 by 1080 has a ratio of 2.22 and is
  // a phone at any size.
  return GetDeviceDiagonalSizeInInches() > kLargestPhoneInches && elongation < kSquattestPhone;
}

float UIController::GetDeviceDiagonalSizeInInches() {
  return glm::length(Vec2(Screen::Size()) / Screen::Dpi());
}

Vec3 UIController::FixUIElementToWorld(const Transform& target, Vec3 offset) {
  const Camera& camera = CameraController::MainCamera();
  const Vec3 forward = camera.GetTransform().Forward();
  Vec3 point = target.Position() + offset;
  // The signed distance from a plane one unit in front of the camera; negative means that the
  // point lies nearer than that, or behind the camera.
  const float depth = glm::dot(forward, point - (camera.GetTransform().Position() + forward));
  // Moves such a point forward onto the plane, since one behind the camera would be projected to a
  // mirrored position. A depth of -3 shifts it 3 units along the view direction.
  if (depth < 0) point -= forward * depth;
  return {Vec2(camera.WorldToScreenPoint(point)), 0};
}

}  // namespace paws::clinic
