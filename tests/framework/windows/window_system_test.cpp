/*
 * Opens and closes windows in two layers, Main and Popup, and checks which ones survive, their
 * states and where the blackout lies. The fixture supplies the configuration and prefabs as JSON,
 * registers the presenters and services, and has to do so before the window system is fetched.
 * Tests open a window, let time pass and then read its state through a weak reference that turns
 * false once the presenter is destroyed.
 */
#include "framework/windows/window_system.h"

#include "framework/helpers/app_events_listener.h"
#include "framework/windows/window_factory.h"
#include "framework/windows/window_presenter.h"
#include "platform/content/type_registry.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "support/testing.h"

namespace paws {
namespace {

using enum WindowState;

struct SampleWindow final : WindowBase {
  static void Describe(Schema<SampleWindow>& schema) { schema.Extends<WindowBase>(); }
};

struct SamplePresenter : WindowPresenter<SampleWindow> {
  // The constructor records the presenter because OpenWindow is not asked for one. If an open
  // creates nothing, the reference still names the window before it, or is false if that one is
  // gone.
  SamplePresenter() { newest = this; }
  void TapClose() const { View().Object().Require<Button>().Click(); }
  static inline Ref<SamplePresenter> newest;
};
// Registration is by presenter type, so each mix of prefab and layer needs a type of its own.
// Stray is left out of the fixture on purpose.
struct Plain final : SamplePresenter {};
struct Popup final : SamplePresenter {};
struct Animated final : SamplePresenter {};
struct AnimatedPopup final : SamplePresenter {};
struct Stray final : SamplePresenter {};

class WindowSystemTest : public testing::Test {
 protected:
  WindowSystemTest() {
    TypeRegistry::Add<SampleWindow>();
    Resources::Provide("Configs/Windows/LayersConfig",
                       R"({"layers": [{"name": "Popup", "order": 2}, {"name": "Main"}]})");
    Resources::Provide("Prefabs/Windows/WindowsRoot", R"({"rect": "fill", "Canvas": {}})");
    Resources::Provide("Prefabs/Windows/Blackout",
                       R"({"rect": "fill", "Canvas": {}, "BlackoutComponent": {}})");
    // The close button path "." refers to the window's own object, which is where TapClose looks
    // for the Button.
    Resources::Provide("Prefabs/Windows/Plain", R"({"rect": "fill", "Canvas": {}, "Button": {},
      "SampleWindow": {"closeButton": "."}})");
    // Takes over the plain window and adds opening and closing clips of half a second each; the
    // timings in the tests below depend on that length.
    Resources::Provide("Prefabs/Windows/Animated", R"({"template": "Prefabs/Windows/Plain",
      "WindowAnimatorAnimationController": {},
      "Animator": {"controller": {
        "parameters": {"Open": "trigger", "Close": "trigger"},
        "clips": {"Idle": {"length": 1}, "Open": {"length": 0.5, "loop": true},
                  "Close": {"length": 0.5}},
        "layers": [{"name": "Base",
          "states": {"Idle": {},
                     "Open": {"behaviours": [{"type": "AnimatorStateMachineBehaviour"}]},
                     "Close": {"behaviours": [{"type": "AnimatorStateMachineBehaviour"}]}},
          "transitions": [{"to": "Open", "when": ["Open"]}, {"to": "Close", "when": ["Close"]}]
        }]}}})");
    WindowsStorage::Register<Plain, SampleWindow>("Plain", "Main");
    WindowsStorage::Register<Popup, SampleWindow>("Plain", "Popup");
    WindowsStorage::Register<Animated, SampleWindow>("Animated", "Main");
    WindowsStorage::Register<AnimatedPopup, SampleWindow>("Animated", "Popup");
    DiContainer::RegisterInterfacesFor<MessageBus>();
    DiContainer::RegisterInterfacesFor<WindowsSystem>();
    DiContainer::RegisterInterfacesFor<WindowFactory>();
    DiContainer::PostProcess();
    windows = DiContainer::Get<IWindowSystem>();
  }
  // A second binding for the same type and key throws, so the container has to be emptied before
  // the next fixture registers its services.
  ~WindowSystemTest() override { DiContainer::Clear(); }

  template <class TPresenter>
  Ref<SamplePresenter> Open(bool closePrevious = false) {
    windows->OpenWindow<TPresenter>(closePrevious, true);
    return SamplePresenter::newest;
  }

  /// Once everything has come to rest; "off" when it is not shown.
  static std::string BlackoutLayer() {
    // The wait outlasts a closing and an opening of 0.5 seconds each. The handler check then
    // shows, in every test that calls this, that nothing is left running on frame updates.
    test::RunSeconds(1.5);
    EXPECT_EQ(AppEventsListener::UpdateHandlerCount(), 0);
    const auto* blackout = Scenes::FindComponent<BlackoutComponent>();
    return blackout == nullptr ? "off" : blackout->Get<Canvas>()->SortingLayer();
  }

  IWindowSystem* windows;
};

TEST_F(WindowSystemTest, StacksWindowsByLayer) {
  const auto first = Open<Plain>();
  const auto second = Open<Plain>();
  const auto popup = Open<Popup>();
  EXPECT_EQ(BlackoutLayer(), "Popup");
  // The second window hides the first because both are in Main. The popup has its own layer, so
  // the second stays open beneath it.
  EXPECT_EQ(first->State(), Hidden);
  EXPECT_EQ(second->State(), Opened);

  windows->CloseWindow(*first);  // not the top of its stack: only the higher layer closes
  EXPECT_EQ(BlackoutLayer(), "Main");
  EXPECT_FALSE(popup);

  second->TapClose();
  EXPECT_EQ(BlackoutLayer(), "Main");
  EXPECT_FALSE(second);
  // Closing the top window brings back the hidden one below it, and the blackout stays for that
  // one.
  EXPECT_EQ(first->State(), Opened);
  first->TapClose();
  EXPECT_EQ(BlackoutLayer(), "off");
}

TEST_F(WindowSystemTest, ClosesWhatItCoversWhenAsked) {
  const auto main = Open<Plain>();
  const auto popup = Open<Popup>();
  // Asking to close the previous windows clears the higher layer as well as the window's own.
  const auto next = Open<Plain>(true);
  EXPECT_EQ(BlackoutLayer(), "Main");
  EXPECT_FALSE(main || popup);
  next->TapClose();
  EXPECT_EQ(BlackoutLayer(), "off");
}

TEST_F(WindowSystemTest, AnAnimatedWindowTakesItsCloseButtonOnlyWhileOpen) {
  const auto window = Open<Animated>();
  // After 0.3 of the 0.5 seconds the window is still opening, so the tap is ignored. At 0.6 it is
  // open and the tap counts, and 0.3 seconds later it is halfway through closing.
  test::RunSeconds(0.3);
  window->TapClose();
  EXPECT_EQ(window->State(), Opening);
  test::RunSeconds(0.3);
  window->TapClose();
  test::RunSeconds(0.3);
  EXPECT_EQ(window->State(), Closing);
  EXPECT_EQ(BlackoutLayer(), "off");
  EXPECT_FALSE(window);
}

TEST_F(WindowSystemTest, NeverSticksOnCommandsThatEndedWhileTheyWaited) {
  const auto slow = Open<Animated>();
  Open<Popup>()->TapClose();  // both batches wait behind the slow one
  EXPECT_EQ(BlackoutLayer(), "Main");

  const auto stillOpening = Open<AnimatedPopup>();
  test::RunFrames(3);
  // The popup is only a few frames into its opening when the window below it is closed; both must
  // still go.
  slow->TapClose();
  EXPECT_EQ(BlackoutLayer(), "off");
  EXPECT_FALSE(slow || stillOpening);

  // Destroying the view straight after opening must not leave the blackout or a waiting command
  // behind.
  Open<Animated>()->View().Object().Destroy();
  EXPECT_EQ(BlackoutLayer(), "off");
}

TEST_F(WindowSystemTest, OpensNothingWithoutARegistrationOrALayer) {
  const test::LogCapture log;
  EXPECT_FALSE(Open<Stray>());
  WindowsStorage::Register<Stray, SampleWindow>("Plain", "Attic");
  // Here the presenter is created, unlike for the unregistered type, but with no such layer in the
  // configuration it does not get past its initial state.
  EXPECT_EQ(Open<Stray>()->State(), None);
  EXPECT_EQ(log.Count(LogLevel::Error, "Couldn't find layer with name (Attic)"), 1);
  EXPECT_EQ(BlackoutLayer(), "off");
}

}  // namespace
}  // namespace paws
