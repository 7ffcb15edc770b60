#pragma once

#include <typeindex>
#include <vector>

#include "clinic/progression/pages/ui_page.h"

namespace paws::clinic {

class UIGame;

/// The registry of the clinic's pages, by class. Naming a class that is not listed throws.
class UIController final : public Component {
 public:
  static void Describe(Schema<UIController>& schema);

  /// Prepares every page, and leaves the game page alone showing.
  void Initialise();

  template <class Page>
  static Page& GetPage() {
    return static_cast<Page&>(GetPage(typeid(Page)));
  }
  template <class Page>
  static void ShowPage(bool immediately = false) {
    ShowPage(typeid(Page), immediately);
  }
  template <class Page>
  static void HidePage(bool immediately = false) {
    HidePage(typeid(Page), immediately);
  }
  static UIPage& GetPage(std::type_index pageType);
  static void ShowPage(std::type_index pageType, bool immediately);
  static void HidePage(std::type_index pageType, bool immediately);
  static UIGame& GamePage();
  /// Null once the interface is gone, as it may be while the scenes are destroyed.
  static UIGame* FindGamePage();
  /// The page shown last, or the game page once any has been hidden.
  static std::type_index CurrentPage();

  static inline Event<UIPage&, std::type_index> OnPageOpenedEvent;
  static inline Event<UIPage&, std::type_index> OnPageClosedEvent;

  /// May be null.
  static Canvas* HUDCanvas();
  static void ChangeHUDCanvasSortOrder(int order);

  /// Whether the screen was a tablet's when the controller was made: larger than 6.5 inches across
  /// and squatter than 3:2. The clinic's canvases then match the reference height, else its width.
  static bool IsTablet();
  static bool GetTabletStage();
  static float GetDeviceDiagonalSizeInInches();
  /// The screen point of a place in the world; one behind the camera is brought in front of it.
  static Vec3 FixUIElementToWorld(const Transform& target, Vec3 offset);

 private:
  void OnCreated() override;
  static UIPage* FindPage(std::type_index pageType);

  Ref<Canvas> _hudCanvas;
  std::vector<Ref<UIPage>> _pages;
  Ref<UIPage> _currentPage;
};

}  // namespace paws::clinic
