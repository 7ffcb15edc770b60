/*
 * Checks the art by measuring it: how far joints move, which clip events fire, and which pixels
 * change. Each test starts from the Gallery scene, whose root objects are rows of characters
 * looked up by name. The motion tests switch animator parameters and compare ranges from Sweep,
 * which samples Posed frame by frame. The two last tests look at the geometry and the picture
 * instead, one by rendering offscreen and the other by building a mesh from every template.
 */
#include "platform/animation/animator.h"
#include "platform/content/template.h"
#include "platform/host/display.h"
#include "platform/render/camera.h"
#include "platform/render/raster/bitmap.h"
#include "platform/render/world/world_mesh.h"
#include "platform/scene/scenes.h"
#include "support/testing.h"

namespace paws {
namespace {

class Gallery : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::Load("Gallery");
    test::RunFrames();
  }

  // The list of roots is a local copy, but the reference returned belongs to the scene object and
  // so outlives it. The name must be that of a root, because the result of the search is
  // dereferenced directly.
  static const std::vector<SceneObject*>& Row(std::string_view name) {
    const std::vector<SceneObject*> roots = Scenes::Roots();
    return (*std::ranges::find(roots, name, &SceneObject::Name))->Children();
  }

  /// Where a point of a joint is, in the character's own space.
  static Vec3 Posed(const SceneObject& character, std::string_view joint, Vec3 point = Vec3(0)) {
    // Brings animators that put off their posing up to date, so the transforms read below belong
    // to the current frame.
    Animator::PoseLazyAnimators();
    return character.GetTransform().InverseTransformPoint(
        character.Find(joint)->GetTransform().TransformPoint(point));
  }

  /// How far that point ranges along each axis in a second.
  static Vec3 Sweep(const SceneObject& character, std::string_view joint, Vec3 point = Vec3(0)) {
    // Starts both bounds at the current pose and widens them per axis, so the result is never
    // negative: a foot going from -0.8 to 0.8 in z yields 1.6. Measuring in the character's own
    // space leaves out any movement of the whole character.
    Vec3 low = Posed(character, joint, point);
    Vec3 high = low;
    for (int frame = 0; frame < 60; ++frame) {
      test::RunFrames();
      low = glm::min(low, Posed(character, joint, point));
      high = glm::max(high, Posed(character, joint, point));
    }
    return high - low;
  }
};

TEST_F(Gallery, PeopleRunWithTheirHandsHeldOutAndStopAgain) {
  for (SceneObject* person : Row("Carry")) {
    SCOPED_TRACE(person->Name());
    auto& animator = person->Require<Animator>();
    animator.SetBool("Run", true);
    EXPECT_GT(Sweep(*person, "FootL").z, 1.5F);
    // One unit down from the arm's joint, near the hand; the joint's own origin would hardly show
    // a swing.
    EXPECT_GT(Sweep(*person, "ArmL", -kUp).z, 1);

    // With this layer at full weight the arms stay stretched forward while the legs keep running.
    animator.SetLayerWeight(animator.LayerIndex("Hands"), 1);
    EXPECT_GT(Sweep(*person, "FootR").z, 1.5F);
    EXPECT_LT(Sweep(*person, "ArmL", -kUp).z, 0.3F);
    EXPECT_GT(Posed(*person, "ArmL", -kUp).z, 0.7F);

    animator.SetBool("Run", false);
    // Lets the blend out of running finish, since Sweep would otherwise count its last movement.
    test::RunSeconds(0.3);
    EXPECT_LT(Sweep(*person, "FootL").z, 0.01F);
  }
}

TEST_F(Gallery, SettingDownLetsGoOnceEvenWhenToldToRunOff) {
  auto& animator = Row("SetDown").back()->Require<Animator>();
  std::vector<std::string> events;
  animator.onClipEvent.Add(&animator, [&](std::string_view name) { events.emplace_back(name); });
  animator.SetTrigger("Pick");
  // One frame lets the setting down begin before the order to run arrives on top of it.
  test::RunFrames();
  animator.SetBool("Run", true);
  test::RunSeconds(1.2);
  // The interruption must neither swallow the release of the animal nor repeat it; the step events
  // prove that running did take over.
  EXPECT_THAT(events, testing::Contains("OnAnimalPlaced").Times(1));
  EXPECT_THAT(events, testing::IsSupersetOf({"LeftStepCallback", "RightStepCallback"}));
}

TEST_F(Gallery, PeopleSitAndRise) {
  SceneObject& person = *Row("Sit").back();
  person.Require<Animator>().SetBool("Sit", true);
  test::RunSeconds(1);
  // Heights are relative to the character, so sitting shows as feet lifted towards the body.
  EXPECT_GT(Posed(person, "FootL").y, 0.6F);
  person.Require<Animator>().SetBool("Sit", false);
  test::RunSeconds(1);
  EXPECT_LT(Posed(person, "FootL").y, 0.1F);
}

TEST_F(Gallery, AnimalsWagAndTrot) {
  for (SceneObject* animal : Row("Trot")) {
    SCOPED_TRACE(animal->Name());
    // At rest the tail sweeps sideways while the legs keep still, so the later leg movement comes
    // from the trot alone.
    EXPECT_GT(Sweep(*animal, "Tail", kUp).x, 0.5F);
    EXPECT_LT(Sweep(*animal, "LegsA").z, 0.01F);
    animal->Require<Animator>().SetBool("Run", true);
    EXPECT_GT(Sweep(*animal, "LegsA").z, 0.4F);
  }
}

TEST_F(Gallery, ACarriedStackLeavesTheCarriersFaceInSight) {
  constexpr int kStack = 7;              // what the strongest player carries
  constexpr float kAnimalHeight = 1.5F;  // the room that the clinic gives each in a stack
  Display display = Display::OpenOffscreen({540, 960});
  Camera& camera = *Camera::Main();
  // Screen points count y from the bottom and bitmap rows from the top: in a picture 960 high, y =
  // 0 is row 959.
  const auto pixel = [](const Bitmap& picture, Vec2 point) {
    const Pixel& found =
        picture.At(static_cast<int>(point.x), picture.Size().y - 1 - static_cast<int>(point.y));
    return std::array{found.r, found.g, found.b};
  };
  for (SceneObject* person : Row("Carry")) {
    SCOPED_TRACE(person->Name());
    auto& animator = person->Require<Animator>();
    animator.SetLayerWeight(animator.LayerIndex("Hands"), 1);
    test::RunSeconds(0.5);
    // As the clinic's camera sees the player.
    const Vec3 feet = person->GetTransform().Position();
    camera.GetTransform().SetPosition(feet + Vec3(0, 43, -30));
    camera.GetTransform().LookAt(feet);
    // No frame is run between the two captures, so the pose is the same in both and a differing
    // pixel is the work of the stack.
    const Bitmap alone = display.Capture();

    std::vector<SceneObject*> stack;
    for (int i = 0; i < kStack; ++i) {
      stack.push_back(
          &Template::Load("Prefabs/Art/Animals/Cat_03").Instantiate(person->Find("Carry")));
      // The lowest animal sits at 0 and the seventh at 1.5 * 6 = 9 units above the carrying point.
      stack.back()->GetTransform().SetLocalPosition(kUp * (kAnimalHeight * i));
    }
    const Bitmap carrying = display.Capture();

    const Transform& head = person->Find("Head")->GetTransform();
    const Vec2 face = camera.WorldToScreenPoint(head.TransformPoint({0, 0, 1.1F}));
    // Projecting a second point 0.6 to the side gives the radius in pixels, so the disc fits the
    // head at whatever size the camera shows it.
    const float radius =
        glm::distance(face, Vec2(camera.WorldToScreenPoint(head.TransformPoint({0.6F, 0, 1.1F}))));
    int changed = 0;
    int all = 0;
    for (float y = -radius; y <= radius; ++y) {
      for (float x = -radius; x <= radius; ++x) {
        if (x * x + y * y > radius * radius) continue;
        ++all;
        changed += pixel(alone, face + Vec2(x, y)) != pixel(carrying, face + Vec2(x, y));
      }
    }
    // Guards the next check, which means little on a tiny disc. A radius of 10 pixels covers 317
    // of them, and 317 / 10 is cut to 31, so at most 30 may change.
    EXPECT_GT(all, 100);
    EXPECT_LT(changed, all / 10) << "of the face is hidden";
    const Vec2 lowest = camera.WorldToScreenPoint(stack.front()->GetTransform().Position());
    // A stack that was not drawn would leave the face clear as well; this rules that out.
    EXPECT_NE(pixel(alone, lowest), pixel(carrying, lowest)) << "the stack is in the picture";
    // Put back as before, so that the next person is first captured without this stack or raised
    // arms nearby.
    for (SceneObject* animal : stack) animal->Destroy();
    animator.SetLayerWeight(animator.LayerIndex("Hands"), 0);
    test::RunFrames();
  }
}

TEST_F(Gallery, EveryArtTemplateLoadsAndShowsSomething) {
  // Leaves just the camera on, so that vertices in the mesh can come from the template alone.
  for (SceneObject* root : Scenes::Roots()) root->SetActive(root->Get<Camera>() != nullptr);
  WorldMesh mesh;
  for (const std::string& path : Resources::List("Prefabs/Art")) {
    SceneObject& object = Template::Load(path).Instantiate();
    mesh.Build(Camera::Main()->GetView());
    // Some sicknesses have only a material and particles.
    EXPECT_TRUE(!mesh.Vertices().empty() || object.Find("Particles") != nullptr) << path;
    // Still active, it would lend its vertices to every later template and hide an empty one.
    object.SetActive(false);
  }
}

}  // namespace
}  // namespace paws
