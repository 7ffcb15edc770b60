/*
 * Registers the platform's UI types: canvases, graphics, controls, layouts, fitters and motion.
 * RegisterTypes calls it right after the list of the other platform types.
 */
#include "app/types/types.h"
#include "platform/content/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fitters.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout.h"
#include "platform/ui/motion.h"
#include "platform/ui/pointer_blocker.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws {

void RegisterUiTypes() {
  TypeRegistry::Add<Canvas, CanvasGroup, GraphicRaycaster, Mask>();
  TypeRegistry::Add<Image, Iris, Text>();
  TypeRegistry::Add<Button, Joystick, PointerBlocker, ScrollView, Slider>();
  // ResponsiveGridLayout is not here, because it belongs to the framework and is in that layer's
  // list.
  TypeRegistry::Add<GridLayout, HorizontalLayout, IgnoreLayout, VerticalLayout>();
  TypeRegistry::Add<HeightFitter, ScaleFitter, WidthFitter>();
  TypeRegistry::Add<PopIn, Sway, Toast>();
}

}  // namespace paws
