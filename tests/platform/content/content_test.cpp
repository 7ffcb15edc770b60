/*
 * Builds object trees from JSON text and checks the components, assets and event bindings that
 * come out, or the error that stops the build. Two small types describe their fields through a
 * Schema, and the fixture registers them and provides the assets and templates that the JSON
 * names. References are compared by address, so the tests tell a shared object from an equal copy.
 */
#include "platform/content/type_registry.h"
#include "platform/scene/scenes.h"
#include "support/testing.h"

namespace paws {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Metal { Brass, Tin };
PAWS_ENUM_NAMES(Metal, Brass, Tin)

struct Peal final : Asset {
  static void Describe(Schema<Peal>& schema) {
    // Zero is not positive, so an entry that spells out the member's default of 0 is refused as
    // well.
    schema.Field("strokes", &Peal::strokes).Required().Positive();
    schema.Field("next", &Peal::next);
  }
  int strokes = 0;
  Peal* next = nullptr;
};

// Has one field for each kind of value that the JSON here fills in: number, enum, color,
// references to other objects, an asset and an event. The member initializers are what a field
// keeps when the JSON leaves it out.
struct Bell final : Component {
  static void Describe(Schema<Bell>& schema) {
    schema.Field("delay", &Bell::delay).AtLeast(0.1F);
    schema.Field("metal", &Bell::metal);
    schema.Field("color", &Bell::color);
    schema.Field("clapper", &Bell::clapper);
    schema.Field("partner", &Bell::partner);
    schema.Field("peal", &Bell::peal);
    schema.Field("onRung", &Bell::onRung);
    schema.Operation("Ring", &Bell::Ring);
  }
  // Adds up the arguments instead of counting calls, so the total shows which binding reached
  // which bell.
  void Ring(int times) { rung += times; }

  float delay = 1;
  Metal metal = Metal::Brass;
  Color color;
  Ref<Transform> clapper;
  Ref<Bell> partner;
  Peal* peal = nullptr;
  SceneEvent onRung;
  int rung = 0;
};

class ContentLoading : public testing::Test {
  void SetUp() override {
    TypeRegistry::Add<Bell, Peal>();
    // Short and Long point at each other, so loading one must cope with meeting it again. Silent
    // breaks the rule for strokes and stands on the third line of the text, which the error
    // "Peals.json:3" relies on.
    Resources::Provide("Peals", R"({"Short": {"strokes": 1, "next": "#Long"},
                                    "Long": {"strokes": 9, "next": "#Short"},
                                    "Silent": {"strokes": 0}})");
    // A template that is its own child: without a check, expanding it would not end.
    Resources::Provide("Loop", R"({"children": [{"template": "Loop"}]})");
    // A "$" value is replaced by the parameter of that name. The null default for delay leaves the
    // field as the component set it, so a plain Tower has a delay of 1. The clapper is named from
    // inside the template and lies two levels down.
    Resources::Provide("Tower", R"({
      "params": {"metal": "Brass", "delay": null},
      "Bell": {"metal": "$metal", "delay": "$delay", "clapper": "Clapper", "color": "#FF000080"},
      "children": [{"name": "Frame", "children": [{"name": "Clapper", "scale": 2}]}]})");
  }
};

TEST_F(ContentLoading, TemplatesTakeParametersOverridesAndTheirOwnReferences) {
  // The second tower gets its own name, arguments, a partner outside its template, an extra child
  // and a moved clapper. The first stays plain, to show that nothing given to the second leaks
  // into it.
  const SceneObject& town = test::Build(R"({"children": [
    {"template": "Tower"},
    {"template": "Tower", "name": "East", "with": {"metal": "Tin", "delay": 0.1},
     "Bell": {"partner": "Tower"}, "children": [{"name": "Flag"}],
     "overrides": {"Clapper": {"position": [0, 3, 0]}}}]})");
  const Bell& plain = town.Find("Tower")->Require<Bell>();
  const Bell& east = town.Find("East")->Require<Bell>();

  EXPECT_EQ(plain.delay, 1);
  EXPECT_EQ(plain.clapper->LocalPosition(), Vec3(0));
  EXPECT_EQ(east.metal, Metal::Tin);
  EXPECT_EQ(east.delay, 0.1F);
  // The last two digits of #FF000080 are the alpha: hex 80 is 128 of 255.
  EXPECT_EQ(east.color, Color::Hex(0xFF0000, 128 / 255.0F));
  EXPECT_EQ(east.partner.Get(), &plain);
  EXPECT_EQ(east.clapper->LocalPosition(), Vec3(0, 3, 0));
  // The override gave a position alone, so the scale of 2 from the template must remain.
  EXPECT_EQ(east.clapper->LocalScale(), Vec3(2));
  // Child 0 is the template's Frame; children added by the user of a template come after its own.
  EXPECT_EQ(east.Object().Child(1).Name(), "Flag");
}

TEST_F(ContentLoading, AssetsAreSharedAndMayReferToEachOther) {
  const Bell& bell = test::Build(R"({"Bell": {"peal": "Peals#Short"}})").Require<Bell>();
  EXPECT_EQ(bell.peal->next, &Resources::Load<Peal>("Peals#Long"));
  EXPECT_EQ(bell.peal->next->next, bell.peal);
}

TEST_F(ContentLoading, BindingsCallOperationsAndSurviveClear) {
  // The first binding names no target and so reaches the bell that holds the event. The last names
  // no component, and SetActive acts on the target object itself.
  Bell& bell = test::Build(R"({
    "Bell": {"onRung": [{"call": "Bell.Ring", "with": 2},
                        {"target": "Small", "call": "Bell.Ring", "with": 5},
                        {"target": "Small", "call": "SetActive", "with": false}]},
    "children": [{"name": "Small", "Bell": {}}]})")
                   .Require<Bell>();
  // A listener added from code is what Clear takes away. If it were still there, Raise would fail
  // the test, while the three bindings from the JSON must still run.
  bell.onRung.Add([] { ADD_FAILURE(); });
  bell.onRung.Clear();
  bell.onRung.Raise();

  EXPECT_EQ(bell.rung, 2);
  EXPECT_EQ(bell.Object().Child(0).Require<Bell>().rung, 5);
  EXPECT_FALSE(bell.Object().Child(0).ActiveSelf());
}

TEST_F(ContentLoading, ErrorsGiveTheFileThePlaceAndWhatWasExpectedAndLeaveNothingBehind) {
  // Each pair holds a JSON text and a part of the message it must cause. The line number counts
  // from 1 within the text: "dealy" comes after two line breaks and is reported at test:3.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{\n\"name\": }", "test:2: syntax error"},
      {R"({"tag": "a", "tag": "b"})", "\"tag\" is given twice"},
      {R"({"Gong": {}})", "test:1: Gong: unknown component type"},
      {"{\"Bell\": {\n\n\"dealy\": 1\n}}",
       "test:3: dealy: unknown field; expected one of delay, metal"},
      {R"({"Bell": {"delay": "soon"}})", "delay: expected a number, found \"soon\""},
      {R"({"Bell": {"delay": 0}})", "expected at least 0.1, found 0"},
      {R"({"Bell": {"metal": "Gold"}})", "expected one of Brass, Tin"},
      {R"({"Bell": {"color": "#12"}})", "expected #RRGGBB"},
      {R"({"Bell": {"clapper": "Lost"}})", "no object \"Lost\""},
      {R"({"Bell": {"clapper": "A"}, "children": [{"name": "A"}, {"name": "A"}]})", "could be"},
      {R"({"Bell": {"partner": "A"}, "children": [{"name": "A"}]})", "Bell/A has no Bell"},
      {R"({"Bell": {"onRung": "Bell.Toll"}})", "unknown operation \"Toll\"; expected one of Ring"},
      {R"({"Bell": {"onRung": "Bell.Ring"}})", "\"Ring\" takes an argument"},
      {R"({"Bell": {"peal": "Peals#Lost"}})", "test:1: peal: there is no asset"},
      {R"({"Bell": {"peal": "Peals#Silent"}})", "Peals.json:3: strokes: expected more than 0"},
      {R"({"Bell": {"peal": {}}})", "\"strokes\" is missing"},
      {R"({"template": "Lost"})", "there is no template \"Lost\""},
      {R"({"template": "Loop"})", "includes itself"},
      {R"({"template": "Tower", "with": {"height": 1}})", "Tower has no such parameter"},
      {R"({"template": "Tower", "overrides": {"Roof": {}}})",
       "Roof: the template has no such object"}};
  for (const auto& [json, message] : cases) {
    // The init capture gives the lambda a plain reference, so it need not capture a structured
    // binding.
    EXPECT_THAT([&json = json] { test::Build(json); },
                ThrowsMessage<ContentError>(HasSubstr(message)))
        << json;
  }
  // Some of the cases fail after objects were made, such as the one with two children named A. No
  // root may remain from them.
  EXPECT_THAT(Scenes::Roots(), testing::IsEmpty());
}

}  // namespace
}  // namespace paws
