/*
 * Checks how presses, moves and releases find their way to UI objects, and how buttons, lists,
 * sliders and the joystick answer them. The fixture fixes the window size, builds a screen from
 * JSON and runs frames before the pointer is used. Tests then feed points to the static Pointer
 * and read the widget's state, or the log that a Recorder kept. The pointer outlives a single
 * test, so a gesture that is begun must also be released.
 */
#include "platform/ui/pointer.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/testing.h"

namespace paws {
namespace {

using testing::ElementsAre;

constexpr Vec2 kCentre{540, 960};

// Logs its callbacks as words in the order they arrive, so that a whole gesture can be compared as
// one list.
class Recorder final : public Component, public PointerHandler, public DragHandler {
 public:
  std::vector<std::string> heard;
  Ref<SceneObject> droppedOn;

  void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
  void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
  void OnDrag(const PointerEvent&) override { heard.emplace_back("drag"); }
  void OnEndDrag(const PointerEvent& event) override {
    heard.emplace_back("end");
    // The event carries what lies under the pointer at the release, which need not be the object
    // that was pressed.
    droppedOn = event.hit;
  }
};

/// One pixel to a reference unit.
class PointerTest : public testing::Test {
 protected:
  PointerTest() { Screen::SetWindowSize({1080, 1920}); }

  void Show(std::string_view children) {
    // A screen shown earlier is not removed here, so a test that shows several in turn has to hide
    // the old one itself.
    _screen = &test::Build(
        fmt::format(R"({{"template": "Prefabs/Ui/Screen", "children": [{}]}})", children));
    test::RunFrames();
  }
  // The name must exist on the screen, since the result of Find is dereferenced unchecked.
  SceneObject& Named(std::string_view name) const { return *_screen->Find(name); }
  template <class T>
  T& The() const {
    return *_screen->GetInChildren<T>();
  }
  void CountClicks() {
    The<Button>().OnClick().Add([this] { ++_clicks; });
  }
  // There is no Move in between, so the release itself has to start and carry out a drag when its
  // point is far enough away.
  static void Swipe(Vec2 from, Vec2 to) {
    Pointer::Press(from);
    Pointer::Release(to);
  }
  static std::string HitAt(Vec2 point) {
    const SceneObject* hit = Pointer::HitTest(point);
    return hit != nullptr ? hit->Name() : "";
  }

  Ref<SceneObject> _screen;
  int _clicks = 0;
};

TEST_F(PointerTest, ThePressedHandlerKeepsTheGestureAndLearnsWhatLiesUnderIt) {
  Show(R"({"name": "Cell", "rect": {"size": 200}, "children": [{"name": "Picture", "Image": {}}]},
          {"name": "Bin", "rect": {"anchor": "bottom-left", "size": 200}, "Image": {}})");
  auto& cell = Named("Cell").Add<Recorder>();

  // One unit short of the threshold is still a click. The exchange empties the log for the next
  // gesture.
  Swipe(kCentre, kCentre + Vec2(Pointer::kDragThreshold - 1, 0));
  EXPECT_THAT(std::exchange(cell.heard, {}), ElementsAre("down", "up", "click"));

  // The press hits the picture, but its parent Cell has the handler and receives the gesture. The
  // point 50, 50 lies in the Bin, which covers the lower left 200 units. Passing the threshold
  // costs the click, and "up" comes before "end".
  Swipe(kCentre, {50, 50});
  EXPECT_THAT(cell.heard, ElementsAre("down", "begin", "drag", "up", "end"));
  EXPECT_EQ(cell.droppedOn, &Named("Bin"));
}

TEST_F(PointerTest, AHandlerMayBeDestroyedInMidGesture) {
  Show(R"({"name": "Cell", "Image": {}})");
  Named("Cell").Add<Recorder>();
  Pointer::Press(kCentre);
  Pointer::Move({100, 100});
  // The handler goes while its drag is under way, and the frames run before the release, which
  // then has to end the gesture without it.
  Named("Cell").Destroy();
  test::RunFrames();
  Pointer::Release({200, 200});
  EXPECT_FALSE(Pointer::IsPressed());
}

TEST_F(PointerTest, WhatIsInFrontIsHitUnlessItOptsOut) {
  // Front is the later sibling and so covers Back by default. Being invisible does not stop a hit,
  // whether through a clear colour or a zero alpha. The sorting layer outweighs the order, so
  // Popup at -1 still wins, while -1 in the same layer falls behind. A nested canvas does not
  // escape its parent's blocksRaycasts, and a child reaching far outside a mask is not hit there.
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {R"("Image": {"color": "clear"})", "Front"},
      {R"("Image": {}, "CanvasGroup": {"alpha": 0})", "Front"},
      {R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1})", "Front"},
      {R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingLayer": "Popup", "sortingOrder": -1})",
       "Front"},
      {R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", "Back"},
      {R"("Text": {"text": "words"})", "Back"},
      {R"("Image": {"raycastTarget": false})", "Back"},
      {R"("Image": {}, "scale": 0)", "Back"},
      {R"("Image": {}, "Canvas": {"enabled": false})", "Back"},
      {R"("Image": {}, "Canvas": {}, "GraphicRaycaster": {"enabled": false})", "Back"},
      {R"("CanvasGroup": {"blocksRaycasts": false},
          "children": [{"Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}])",
       "Back"},
      {R"("Mask": {}, "rect": {"anchor": "top", "size": 9},
          "children": [{"Image": {}, "rect": {"size": 4000}}])",
       "Back"},
  };
  for (const auto& [front, expected] : cases) {
    Show(fmt::format(R"({{"name": "Back", "Image": {{}}}}, {{"name": "Front", {}}})", front));
    EXPECT_EQ(HitAt(kCentre), expected) << front;
    // Without this the screens of earlier rounds would stay in place and could be hit instead.
    _screen->SetActive(false);
  }
}

TEST_F(PointerTest, ACameraCanvasIsHitWhereItIsSeenAndLiesUnderOverlays) {
  test::Build(R"({"position": [3, 1, -10], "Camera": {"orthographic": true}})");
  SceneObject& board =
      test::Build(R"({"rect": "fill", "Canvas": {"mode": "Camera", "sortingOrder": 9},
      "children": [{"name": "Corner", "rect": {"anchor": "top-right", "size": 192}, "Image": {}}]})");
  Show(R"({"name": "Cover", "rect": {"anchor": "top-right", "size": 50}, "Image": {}})");

  // The corner image is 192 units wide and starts at x = 1080 - 192 = 888, so 900 hits it and 880
  // misses. At 1070, 1910 both images overlap, and the overlay wins although the camera canvas has
  // order 9.
  EXPECT_EQ(HitAt({900, 1740}), "Corner");
  EXPECT_EQ(HitAt({880, 1740}), "");
  EXPECT_EQ(HitAt({1070, 1910}), "Cover");
  // The view is 10 world units high around the camera's y of 1, so its top is at 6. The image's
  // 192 of 1920 pixels make one unit, which puts its centre half a unit lower.
  EXPECT_NEAR(board.Find("Corner")->GetRect().WorldCenter().y, 1 + 5 - 0.5, 0.001);
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOverItAndAllowedTo) {
  Show(R"({"CanvasGroup": {}, "children": [{"template": "Prefabs/Ui/Button"}]})");
  CountClicks();
  Swipe(kCentre, kCentre + Vec2(100, 0));
  EXPECT_EQ(_clicks, 1);

  // Held at its very edge, it squashes away from under the finger.
  const Vec2 edge = kCentre + Vec2(0, 69);
  // These pauses let the press and release animations finish, so the button is back at full scale
  // when it is read.
  test::RunSeconds(1);
  Pointer::Press(edge);
  test::RunSeconds(1);
  Pointer::Release(edge);
  test::RunSeconds(1);
  EXPECT_EQ(_clicks, 2);
  EXPECT_EQ(The<Button>().GetTransform().LocalScale(), Vec3(1));

  // Three swipes that must not count follow: one released off the button, one with its group
  // switched off and one with the button itself switched off. The total stays at 2.
  Swipe(kCentre, {10, 10});
  The<CanvasGroup>().SetInteractable(false);
  Swipe(kCentre, kCentre);
  The<CanvasGroup>().SetInteractable(true);
  The<Button>().SetInteractable(false);
  Swipe(kCentre, kCentre);
  EXPECT_EQ(_clicks, 2);
  EXPECT_FALSE(Inspection::IsTappable(The<Button>().Object()));
}

TEST_F(PointerTest, ButtonsAreListedWhileTheyAreActiveAndEnabled) {
  Show(R"({"template": "Prefabs/Ui/Button"})");
  Button& button = The<Button>();
  // Comparing with exactly one also catches a button that is listed twice.
  const auto isListed = [&] { return std::ranges::count(Button::Enabled(), &button) == 1; };
  EXPECT_TRUE(isListed());
  button.Object().SetActive(false);
  EXPECT_FALSE(isListed());
  button.Object().SetActive(true);
  button.SetEnabled(false);
  EXPECT_FALSE(isListed());
  button.SetEnabled(true);
  EXPECT_TRUE(isListed());
  button.Object().Destroy();
  test::RunFrames();
  // The button is gone by now, so only its address is compared and the object is not touched.
  EXPECT_THAT(Button::Enabled(), testing::Not(testing::Contains(&button)));
}

TEST_F(PointerTest, AListTakesADragFromItsRowsAndSpringsBackFromItsEnd) {
  Show(R"({"template": "Prefabs/Ui/ScrollList", "rect": {"size": 400}, "with": {"spacing": 0},
           "overrides": {"Content": {"children": [
             {"template": "Prefabs/Ui/Button", "rect": {"size": 1000},
              "children": [{"template": "Prefabs/Ui/Bar", "rect": "fill", "Image": {"raycastTarget": true}}]}]}}})");
  CountClicks();
  auto& list = The<ScrollView>();
  Swipe(kCentre, kCentre);
  // The row is 1000 high in a view of 400, so the list can scroll by 600. This drag starts on the
  // button but moves the list, which is why just the still press before it counts as a click.
  Swipe(kCentre, kCentre + Vec2(0, 150));
  EXPECT_EQ(_clicks, 1);
  EXPECT_FLOAT_EQ(list.Offset(), 150);

  // 150 + 900 would go well past 600. The list may overshoot while it is dragged and returns to
  // its end within a second.
  Swipe(kCentre, kCentre + Vec2(0, 900));
  EXPECT_GT(list.Offset(), 600);
  test::RunSeconds(1);
  EXPECT_NEAR(list.Offset(), 600, 0.01);

  // A wheel step towards the start stops at 0 without overshooting.
  Pointer::Scroll(kCentre, 100);
  EXPECT_NEAR(list.Offset(), 0, 0.01);
}

TEST_F(PointerTest, AnInteractableSliderFollowsThePointerWithinItsRange) {
  Show(R"({"template": "Prefabs/Ui/Bar", "Image": {"raycastTarget": true},
           "Slider": {"interactable": true, "minValue": 10, "maxValue": 20}})");
  Swipe(kCentre, kCentre + Vec2(150, 0));
  // 17.5 is three quarters of the way from 10 to 20: the press at the centre gives a half and the
  // 150 units to the right add a quarter. The fill has to show the same share of the track.
  EXPECT_FLOAT_EQ(The<Slider>().Value(), 17.5F);
  EXPECT_FLOAT_EQ(Named("Fill").GetRect().Size().x, Named("Track").GetRect().Size().x * 0.75F);
  // The slider keeps following a pointer that has left it, held at its minimum.
  Swipe(kCentre, {0, 0});
  EXPECT_EQ(The<Slider>().Value(), 10);
}

TEST_F(PointerTest, TheJoystickFloatsToThePressAndKeysPushItOnlyWhileAPointerCould) {
  Show(R"({"template": "Prefabs/Ui/Joystick"},
          {"name": "Dialog", "template": "Prefabs/Ui/Panel", "active": false})");
  auto& stick = The<Joystick>();
  const auto baseCentre = [this] { return Inspection::ScreenRect(Named("Base"))->Center(); };
  EXPECT_FALSE(stick.IsShown()) << "it shows only while held";
  Pointer::Press({200, 1500});
  EXPECT_TRUE(stick.IsShown());
  EXPECT_EQ(baseCentre(), Vec2(200, 1500));
  // The pull of 400 units is cut to a length of 1.
  Pointer::Move({200, 1900});
  EXPECT_EQ(stick.Input(), Vec2(0, 1));
  EXPECT_EQ(baseCentre(), Vec2(200, 1500)) << "the base stays where the finger went down";
  stick.ResetControl();
  EXPECT_FALSE(stick.IsShown());
  // The finger is still down, but the reset ended its hold on the stick, so moving it gives
  // nothing until a new press.
  Pointer::Move({900, 1500});
  EXPECT_EQ(stick.Input(), Vec2(0));
  Pointer::Release({900, 1500});
  stick.SetVisible(false);
  Pointer::Press({600, 600});
  EXPECT_TRUE(stick.IsTouched());
  EXPECT_FALSE(stick.IsShown()) << "a hidden stick is held unseen";
  Pointer::Release({600, 600});
  stick.SetVisible(true);

  const auto inputWithKeys = [&stick](Vec2 keys) {
    Joystick::SetKeys(keys);
    test::RunFrames();
    return stick.Input();
  };
  // The keys 1, 1 have a length of about 1.41 and are brought down to 1, so a diagonal is no
  // faster than a straight push.
  EXPECT_NEAR(glm::length(inputWithKeys({1, 1})), 1, 0.001);
  EXPECT_FALSE(stick.IsShown()) << "the keys push it unseen";
  stick.ResetControl();
  EXPECT_EQ(inputWithKeys({1, 0}), Vec2(0)) << "the keys have not been lifted since the reset";
  inputWithKeys({0, 0});
  EXPECT_EQ(inputWithKeys({1, 0}), Vec2(1, 0));
  // The open dialog covers the stick, so keys that worked a moment ago are ignored.
  Named("Dialog").SetActive(true);
  EXPECT_EQ(inputWithKeys({1, 0}), Vec2(0));
  EXPECT_FALSE(stick.IsTouched());
}

}  // namespace
}  // namespace paws
