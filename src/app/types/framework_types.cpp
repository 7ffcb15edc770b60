/*
 * Registers the framework's types for animation, windows and layout, and defines its window
 * message. RegisterTypes calls it once the platform and UI types are in place.
 */
#include "app/types/types.h"
#include "framework/animation/animation_controller.h"
#include "framework/animation/window_animation.h"
#include "framework/messages/message_bus.h"
#include "framework/ui/responsive_grid_layout.h"
#include "framework/ui/sliced_filled_image.h"
#include "framework/windows/layers_config.h"
#include "framework/windows/window_factory.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterFrameworkTypes() {
  TypeRegistry::Add<AnimatorStateController, AnimatorStateMachineBehaviour>();
  TypeRegistry::Add<BlackoutComponent, LayersConfig, WindowAnimatorAnimationController>();
  TypeRegistry::Add<ResponsiveGridLayout, SlicedFilledImage>();
  // A message is defined on the MessageBus and is not added to the TypeRegistry.
  MessageBus::DefineMessage<CloseWindowMessage>();
}

}  // namespace paws
