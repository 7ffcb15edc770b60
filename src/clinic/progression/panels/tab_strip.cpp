/*
 * Presents a row of tabs as a single choice, showing the chosen tab's container and recolouring
 * the whole row. No selection is remembered, so each call to Select sets every tab anew.
 */
#include "clinic/progression/panels/tab_strip.h"

#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::clinic {

void TabStrip::Tab::Describe(Schema<Tab>& schema) {
  schema.Field("tabImage", &Tab::tabImage).Required();
  schema.Field("tabText", &Tab::tabText);
  schema.Field("tabContainerObject", &Tab::tabContainerObject).Required();
}

void TabStrip::Describe(Schema<TabStrip>& schema) {
  schema.Field("tabs", &TabStrip::tabs).Required();
  schema.Field("tabSelectedTint", &TabStrip::tabSelectedTint);
  schema.Field("tabDisabledTint", &TabStrip::tabDisabledTint);
  schema.Field("tabSelectedColor", &TabStrip::tabSelectedColor);
  schema.Field("tabDisabledColor", &TabStrip::tabDisabledColor);
}

void TabStrip::Select(int index) const {
  // An index outside the row throws here, before any tab has been changed.
  const Tab& chosen = tabs.at(index);
  for (const Tab& tab : tabs) {
    // Compared by address, so two tabs with the same contents still count as different.
    const bool selected = &tab == &chosen;
    tab.tabContainerObject->SetActive(selected);
    tab.tabImage->SetColor(selected ? tabSelectedTint : tabDisabledTint);
    // The text is optional, unlike the image and the container.
    if (tab.tabText) tab.tabText->SetColor(selected ? tabSelectedColor : tabDisabledColor);
  }
}

}  // namespace paws::clinic
