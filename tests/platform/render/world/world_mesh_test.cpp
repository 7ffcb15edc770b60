/*
 * Builds scenes from JSON, turns them into one world mesh as seen by a camera overhead, and
 * inspects its lists of indices for solids, ground, shadows and translucent parts. The lists all
 * point into one shared vertex array, and colours or outlines in plan identify what a triangle
 * belongs to. The mesh is a snapshot, so it has to be built again after each change to the scene
 * before it is read.
 */
#include "platform/render/world/world_mesh.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/world/outline.h"
#include "platform/render/world/sunlight.h"
#include "support/testing.h"

namespace paws {
namespace {

using Rgb = std::array<int, 3>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Looks straight down on the origin, and sees 10 units to the north and to the south.
class WorldMeshTest : public testing::Test {
 protected:
  void Look() { mesh.Build(camera.GetView()); }

  /// Each change of colour along the triangles.
  std::vector<Rgb> ColorsOf(const WorldMesh::Indices& indices) const {
    std::vector<Rgb> colors;
    for (const uint32_t index : indices) {
      const auto& bytes = mesh.Vertices()[index].color;
      const Rgb color{bytes[0], bytes[1], bytes[2]};
      // Only neighbours are merged, so a colour that returns after another is listed again. This
      // is what lets the cases below check order as well as presence.
      if (colors.empty() || colors.back() != color) colors.push_back(color);
    }
    return colors;
  }

  Rect PlanOf(const WorldMesh::Indices& indices) const {
    // Starts inside out so that the first point sets both corners. With no indices the rectangle
    // stays that way.
    Rect plan{Vec2(1000), Vec2(-1000)};
    for (const uint32_t index : indices) {
      const Vec3 point = mesh.Vertices()[index].position;
      plan = {glm::min(plan.min, {point.x, point.z}), glm::max(plan.max, {point.x, point.z})};
    }
    return plan;
  }

  Camera& camera =
      test::Build(
          R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {"fieldOfView": 90}})")
          .Require<Camera>();
  WorldMesh mesh;
};

TEST_F(WorldMeshTest, HoldsOnlyWhatFacesTheCameraAndIsInView) {
  SceneObject& box = test::Build(R"({"ModelRenderer": {"model": {"parts": [
      {"size": 1, "color": "#FF0000"}, {"size": 1, "at": [0, 0, 30], "color": "#00FF00"}]}}})");
  const auto triangles = [&] {
    Look();
    return mesh.Solids().size() / 3;
  };
  // From straight above, only the top of the near box faces the camera, which is two triangles.
  // The second box, at z = 30, is far beyond the 10 units in view.
  EXPECT_EQ(triangles(), 2);
  // A negative scale mirrors the box and reverses the winding of its triangles, which must not
  // turn it inside out.
  box.GetTransform().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(triangles(), 2);
  // The count alone could also be met by the bottom face, so the height tells that it is the top.
  EXPECT_GT(mesh.Vertices()[mesh.Solids()[0]].position.y, 0);
  box.GetTransform().SetLocalScale(0);
  EXPECT_EQ(triangles(), 0);
  box.GetTransform().SetLocalScale(1);
  box.Require<ModelRenderer>().SetEnabled(false);
  EXPECT_EQ(triangles(), 0);
}

TEST_F(WorldMeshTest, ShadowFallsIntoViewFromSomethingOutOfIt) {
  // At a height of 8 the ball is only 2 below the camera, where the view reaches just 2 units to
  // each side. Its shadow lands on the floor, where far more is in view.
  test::Build(R"({"position": [-4, 8, -6], "ModelRenderer": {"model": {"parts": [
      {"shape": "Ball", "size": 1, "color": "#FFFFFF", "shadow": true}]}}})");
  Look();
  EXPECT_THAT(mesh.Solids(), IsEmpty());
  const Vec3 center = sunlight::ShadowOf({-4, 8, -6});
  EXPECT_LT(glm::distance(PlanOf(mesh.Shadows()).Center(), Vec2(center.x, center.z)), 0.05F);
  // The ball is 1 across, and the slanting light may stretch its shadow a little beyond that.
  EXPECT_NEAR(PlanOf(mesh.Shadows()).Size().x, 1.1F, 0.1F);
}

TEST_F(WorldMeshTest, AFigureCastsOneShadowRoundAllItsParts) {
  Resources::Provide("Pair", R"({"parts": [
      {"shape": "Ball", "size": 1, "at": [-1, 0, 0], "color": "#FFFFFF", "shadow": true},
      {"shape": "Ball", "size": 1, "at": [1, 0, 0], "color": "#FFFFFF", "shadow": true}]})");
  SceneObject& apart =
      test::Build(R"({"position": [0, 2, 0], "ModelRenderer": {"model": {"include": ["Pair"]}}})");
  Look();
  const size_t cornersApart = mesh.Shadows().size();
  const Rect plan = PlanOf(mesh.Shadows());

  // Hides the first pair, or its two shadows would be counted with the joint one.
  apart.SetActive(false);
  test::Build(R"({"position": [0, 2, 0], "ModelRenderer": {"model": {"oneShadow": true,
      "include": ["Pair"]}}})");
  Look();
  EXPECT_LT(mesh.Shadows().size(), cornersApart);
  // A polygon of 16 corners splits into 16 - 2 = 14 triangles of three indices each.
  EXPECT_LE(mesh.Shadows().size(), 3U * 14) << "one polygon of at most sixteen corners";
  EXPECT_EQ(PlanOf(mesh.Shadows()), plan);
}

TEST_F(WorldMeshTest, LimbsFollowTheirJointsWithEveryCopy) {
  SceneObject& figure = test::Build(R"({"children": [{"name": "Arm"}], "ModelRenderer": {"model": {
      "limbs": [{"joints": ["Arm"], "parts": [{"shape": "Sheet", "size": 1, "at": [1, 0, 0],
          "mirror": true, "repeat": {"count": 2, "step": [0, 0, 2]}, "color": "#FFFFFF"}]}]}}})");
  figure.Child(0).GetTransform().SetLocalPosition({1, 0, -3});
  Look();
  // The sheet lies at x = 1 and, mirrored, at x = -1, and both are repeated 2 further along z.
  // With the joint at (1, -3) and half a sheet added on each side, x runs from 1 - 1 - 0.5 = -0.5
  // to 2.5 and z from -3 - 0.5 = -3.5 to -0.5.
  EXPECT_EQ(PlanOf(mesh.Solids()), (Rect{{-0.5F, -3.5F}, {2.5F, -0.5F}}));
  // An inactive joint takes its limb out of the picture while the figure itself stays active.
  figure.Child(0).SetActive(false);
  Look();
  EXPECT_THAT(mesh.Solids(), IsEmpty());
}

TEST_F(WorldMeshTest, ColoursComeFromModelRendererMaterialAndTint) {
  Resources::Provide("Cat", R"({"colors": {"fur": "#00FF00", "mud": "clear"}, "parts": [
      {"shape": "Disc", "size": 1, "color": "fur"}, {"shape": "Disc", "size": 1, "color": "mud"}]})");
  Resources::Provide("Muddy", R"({"wash": "#00000033", "colors": {"mud": "#0000FF"}})");
  auto& cat = test::Build(R"({"ModelRenderer": {"model": {"include": ["Cat"]},
      "colors": {"fur": "#FA0000"}}})")
                  .Require<ModelRenderer>();
  const auto colors = [&] {
    Look();
    return ColorsOf(mesh.Solids());
  };
  // The renderer's own fur replaces the model's green, and the part coloured "clear" yields no
  // triangles.
  EXPECT_THAT(colors(), ElementsAre(Rgb{250, 0, 0}));
  cat.SetMaterial(&Resources::Load<Material>("Muddy"));
  // The wash is black with an alpha of 0x33 / 255 = 0.2, so the fur becomes 250 * 0.8 = 200. The
  // blue that the material itself supplies is not washed.
  EXPECT_THAT(colors(), ElementsAre(Rgb{200, 0, 0}, Rgb{0, 0, 255}));
  cat.SetMaterial(nullptr);
  cat.SetColor({0.4F, 1, 1});
  // The tint multiplies each channel: 250 * 0.4 = 100. With the material gone, mud is clear again.
  EXPECT_THAT(colors(), ElementsAre(Rgb{100, 0, 0}));
  cat.SetColor({1, 1, 1, 0.5F});
  // An alpha below one moves the triangles to the translucent list, with their colour unchanged.
  EXPECT_THAT(colors(), IsEmpty());
  EXPECT_THAT(ColorsOf(mesh.Translucent()), ElementsAre(Rgb{250, 0, 0}));
}

TEST_F(WorldMeshTest, OnlyWhatIsWhollyCoveredIsLeftOut) {
  test::Build(R"({"ModelRenderer": {"model": {"parts": [
      {"shape": "Ball", "size": 4, "color": "#FF0000", "glow": true, "covers": true},
      {"size": [4, 1, 1], "at": [4, 0, 0], "color": "#FF0000", "glow": true, "covers": true},
      {"shape": "Disc", "size": 0.5, "at": [0, 1, 0], "color": "#00FF00",
       "repeat": {"count": 2, "step": [5, -1, 0]}},
      {"shape": "Disc", "size": 2, "at": [0, 1.8, 0], "color": "#0000FF"}]}}})");
  Look();
  // The green discs lie at the ball's centre line and, 5 along and 1 down, inside the box, so both
  // vanish. The blue disc has radius 1, but at a height of 1.8 the ball's is only sqrt(4 - 3.24) =
  // 0.87, so its rim shows and it stays.
  EXPECT_THAT(ColorsOf(mesh.Solids()), ElementsAre(Rgb{255, 0, 0}, Rgb{0, 0, 255}));
}

TEST_F(WorldMeshTest, GroundIsLaidFromTheLowestUp) {
  test::Build(R"({"ModelRenderer": {"model": {"ground": true, "parts": [
      {"shape": "Sheet", "size": 2, "at": [0, 0.02, 0], "color": "#FF0000"},
      {"shape": "Sheet", "size": 8, "color": "#0000FF"}]}}})");
  Look();
  // The parts are listed the other way round, so the order must come from their heights. The small
  // red sheet has to follow the blue one to end up on top of it.
  EXPECT_THAT(ColorsOf(mesh.Ground()), ElementsAre(Rgb{0, 0, 255}, Rgb{255, 0, 0}));
}

TEST_F(WorldMeshTest, OutlineShowsWhileEnabled) {
  SceneObject& ball = test::Build(R"({"Outline": {"color": "#00FF00"}, "ModelRenderer": {"model": {
      "parts": [{"shape": "Ball", "size": 2, "color": "#FF0000", "glow": true, "shadow": true}]}}})");
  Look();
  // The outline's triangles come after those of the model it surrounds.
  EXPECT_THAT(ColorsOf(mesh.Solids()), ElementsAre(Rgb{255, 0, 0}, Rgb{0, 255, 0}));
  ball.Require<Outline>().SetEnabled(false);
  Look();
  EXPECT_THAT(ColorsOf(mesh.Solids()), ElementsAre(Rgb{255, 0, 0}));
}

// A crowd this large is lit on several threads; the pieces must come back whole and in order.
using ThreadedWorldMesh = WorldMeshTest;
TEST_F(ThreadedWorldMesh, ACrowdKeepsItsOrderAndEachTriangleStaysOnItsOwnModel) {
  constexpr int kSide = 15;
  constexpr int kMiddle = kSide / 2;
  std::vector<Vec3> centers;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Neighbours are 1.3 apart and the balls 1.2 across, so no two touch. Columns run from -7 to
      // 7, which puts the outermost at 9.1.
      const Vec3 center(static_cast<float>(column - kMiddle) * 1.3F, 0,
                        static_cast<float>(row - kMiddle) * 1.3F);
      // The number goes into the colour, its low byte in red and the rest in green, so that any
      // vertex can be traced to its model. The parts glow to keep the light from altering that
      // code.
      const size_t number = centers.size();
      // Each stands on a mat of its own colour, a little higher than the one before.
      test::Build(
          fmt::format(R"({{"position": [{0}, 0, {1}], "ModelRenderer": {{"model": {{"parts": [
          {{"shape": "Ball", "size": 1.2, "color": "#{2:02X}{3:02X}00", "glow": true, "shadow": true}}]}}}},
          "children": [{{"position": [0, {4}, 0], "ModelRenderer": {{"model": {{"ground": true,
          "parts": [{{"shape": "Sheet", "size": 1, "color": "#{2:02X}{3:02X}00", "glow": true}}]}}}}}}]}})",
                      center.x, center.z, number % 256, number / 256,
                      0.001 * static_cast<double>(kSide * kSide - number)));
      centers.push_back(center);
    }
  }
  Look();
  // Guards the case itself: with a smaller mesh the work might not be divided, and the checks
  // below would prove little.
  ASSERT_GT(mesh.Solids().size(), 3U * 5000) << "too few triangles to be shared out";

  const auto numberOf = [](const Rgb& color) { return color[0] + color[1] * 256; };
  std::vector<int> order;
  for (const Rgb& color : ColorsOf(mesh.Solids())) order.push_back(numberOf(color));
  // The view is narrower than it is tall, so the outer columns are out of sight and only more than
  // half the crowd is demanded.
  EXPECT_GT(order.size(), centers.size() / 2);
  // Finding no neighbours where the first is greater or equal means the numbers strictly rise:
  // models keep their building order and none is split into two runs.
  EXPECT_TRUE(std::ranges::adjacent_find(order, std::greater_equal{}) == order.end());
  std::vector<int> groundOrder;
  for (const Rgb& color : ColorsOf(mesh.Ground())) groundOrder.push_back(numberOf(color));
  EXPECT_GT(groundOrder.size(), centers.size() / 2);
  // Mat 0 lies at 0.225 and mat 224 at 0.001, so from the lowest up the numbers must strictly
  // fall.
  EXPECT_TRUE(std::ranges::adjacent_find(groundOrder, std::less_equal{}) == groundOrder.end())
      << "the lowest mat first";

  // Solids and mats: each vertex where its own model is. Shadows: each round the shadow of a
  // ball, and none missing of those in sight.
  const auto centerOf = [&](const WorldVertex& vertex) {
    // A colour that stands for no model makes at() throw instead of reading past the end.
    return centers.at(vertex.color[0] + vertex.color[1] * 256);
  };
  for (const uint32_t index : mesh.Solids()) {
    ASSERT_LT(index, mesh.Vertices().size());
    const WorldVertex& vertex = mesh.Vertices()[index];
    EXPECT_NEAR(glm::distance(vertex.position, centerOf(vertex)), 0.6F, 0.03F);
  }
  for (const uint32_t index : mesh.Ground()) {
    ASSERT_LT(index, mesh.Vertices().size());
    const WorldVertex& vertex = mesh.Vertices()[index];
    // The corner of a sheet of side 1 is sqrt(0.5) = 0.71 from its centre.
    EXPECT_LT(glm::distance(Vec2(vertex.position.x, vertex.position.z),
                            Vec2(centerOf(vertex).x, centerOf(vertex).z)),
              0.75F);
  }
  std::vector<bool> isShaded(centers.size());
  for (const uint32_t index : mesh.Shadows()) {
    ASSERT_LT(index, mesh.Vertices().size());
    const Vec3 corner = mesh.Vertices()[index].position;
    // Shadow vertices carry no number, so each is given to the ball whose shadow centre is
    // nearest.
    const auto nearest = std::ranges::min_element(centers, {}, [&](Vec3 center) {
      return glm::distance(corner, sunlight::ShadowOf(center));
    });
    // The ball's radius of 0.6, lengthened by the most that the slant of the light can add.
    EXPECT_LT(glm::distance(corner, sunlight::ShadowOf(*nearest)),
              0.6F * (1 + sunlight::kShadowStretch));
    isShaded[nearest - centers.begin()] = true;
  }
  // Shadows of balls out of sight may be present as well, so only those of the visible ones are
  // required.
  for (const int number : order) EXPECT_TRUE(isShaded[number]) << "the shadow of " << number;
}

TEST(Model, MisspeltColoursAndMissingJointsAreReported) {
  EXPECT_THAT(
      [] {
        test::Build(R"({"ModelRenderer": {"model": {"parts": [{"size": 1, "color": "fr"}]}}})");
      },
      ThrowsMessage<ContentError>(HasSubstr("not among \"colors\"")));
  // A renderer may only replace colours that the model names, so a misspelt key is an error and
  // not an unused entry.
  EXPECT_THAT([] { test::Build(R"({"ModelRenderer": {"model": {}, "colors": {"fr": "sky"}}})"); },
              ThrowsMessage<ContentError>(HasSubstr("the model lacks")));

  // A missing joint is logged where a bad colour is thrown, so the log has to be watched before
  // the scene is built.
  const test::ExpectExceptions log;
  test::Build(R"({"ModelRenderer": {"model": "Models/Furniture/Dispenser"}})");
  EXPECT_EQ(log.Count(LogLevel::Exception, "needs a joint \"Flap\""), 1);
}

}  // namespace
}  // namespace paws
