/*
 * Finds a page's canvas on its own object, and switches it together with the flag that
 * IsPageDisplayed reports.
 */
#include "clinic/progression/pages/ui_page.h"

#include "platform/ui/canvas.h"

namespace paws::clinic {

Canvas& UIPage::GetCanvas() const { return Object().Require<Canvas>(); }

void UIPage::SetDisplayed(bool displayed) {
  _isPageDisplayed = displayed;
  GetCanvas().SetEnabled(displayed);
}

}  // namespace paws::clinic
