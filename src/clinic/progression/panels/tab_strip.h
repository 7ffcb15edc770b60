#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

/// A row of tabs, of which one shows its page.
struct TabStrip {
  struct Tab {
    static void Describe(Schema<Tab>& schema);

    Ref<Image> tabImage;
    /// May be empty.
    Ref<Text> tabText;
    Ref<SceneObject> tabContainerObject;
  };

  static void Describe(Schema<TabStrip>& schema);
  void Select(int index) const;

  std::vector<Tab> tabs;
  Color tabSelectedTint;
  Color tabDisabledTint;
  /// Of the text.
  Color tabSelectedColor;
  Color tabDisabledColor;
};

}  // namespace paws::clinic
