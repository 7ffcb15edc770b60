/*
 * Checks the configuration data from two sides. The first tests feed small or altered JSON to the
 * parser and look at identity: what gets an id, what equality and hashing go by, and what a copy
 * leaves out. The Catalogue tests load the game's real data and look for content that could load
 * without complaint and still spoil play, such as an id that is not written down, a lock without a
 * price or a chain that no starting generator leads to.
 */
#include <set>

#include "merge/model/configs/configs_service.h"
#include "platform/content/resources.h"
#include "platform/content/schema.h"
#include "platform/storage/files.h"
#include "support/testing.h"

namespace paws::merge {
namespace {

// Converting to T is what runs the checks; the result is dropped, since the callers only care
// whether it throws.
template <class T>
void Build(const std::string& json) {
  Content::Parse(json, "test").As<const T*>();
}

TEST(PuzzleConfigs, RefuseValuesThatWouldBreakTheRules) {
  const std::string sound = Files::Read(Resources::Locate("Rules/Configs.json").value()).value();
  EXPECT_NO_THROW(Build<ConfigsContainer>(sound));
  // Each case is a text to find, its replacement and a part of the expected message. With a width
  // of 2, only columns 0 and 1 exist, so an element in column 2 is refused.
  const std::array<std::string, 3> cases[] = {
      {R"("energyRestoreTime": 600)", R"("energyRestoreTime": 0)", "0"},
      {R"("fieldWidth": 3)", R"("fieldWidth": 2)", "off the board"},
      {R"("experience": 20)", R"("experience": 0)", "0"},
      {"[10, 20]", "[10, -20]", "at least 0"},
      {R"("Rules/Elements#Plants",)", "", "starting element is in none"},
      {R"("Rules/Elements#Others",)", "", "prize is in none"},
      {R"("Rules/Elements#Pots",)", R"({"id": "plants", "chain": [{}]},)", "same id"},
      {R"("Generator")", R"("Regular")", "same type"},
      {"Effects/MoveToUi", "Effects/MoveElement", "same name"},
      {R"(Data": [{)", R"(Data": [{"position": [1, 2], "element": "Rules/Elements#Seed"}, {)",
       "share a cell"}};
  for (const auto& [from, to, problem] : cases) {
    // Works on a fresh copy, so the changes do not add up. The text must occur in the file exactly
    // as written: otherwise find gives npos and replace throws std::out_of_range. Only the first
    // occurrence is changed.
    const std::string broken = std::string(sound).replace(sound.find(from), from.size(), to);
    EXPECT_THAT([&] { Build<ConfigsContainer>(broken); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
        << to;
  }

  // Wraps the fields into a generator with a single item to drop, so a case states nothing but the
  // setting under test.
  const auto generator = [](const std::string& fields) {
    Build<ElementConfig>(R"({"generatorSettings": {"generateItems": [[{}, 1]], )" + fields + "}}");
  };
  EXPECT_NO_THROW(generator(R"("chargeTime": 1)"));
  for (const char* fields :
       {R"("chargeTime": 0)", R"("minDrop": 2)", R"("stack": 0)", R"("needOpen": true)"}) {
    EXPECT_THROW(generator(fields), ContentError) << fields;
  }
}

TEST(PuzzleConfigs, AnElementOrAChainsBoxWithoutAnIdGetsOneGuidAndKeepsAWrittenOne) {
  // Asking twice must give the same id, although the object is const and was built without one.
  // The pattern stands for 8-4-4-4-12 lower-case hexadecimal digits.
  const auto madeOnce = [](const auto& data) {
    const std::string id = data.Id();  // NOLINT(performance-*): a copy, to see that it stays
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(data.Id(), id);
  };
  madeOnce(ElementConfig());
  madeOnce(EvolutionNodeData());
  madeOnce(Content::Parse(R"({"id": ""})", "test").As<EvolutionNodeData>());

  const auto written = Content::Parse(R"({"id": "plants", "name": "Plants"})", "test");
  EXPECT_EQ(written.As<EvolutionNodeData>().Id(), "plants");
  // The copy keeps its contents but not its id; two chains with one id are refused above.
  const EvolutionNodeData copy = written.As<EvolutionNodeData>().Copy();
  EXPECT_EQ(copy.name, "Plants");
  EXPECT_NE(copy.Id(), "plants");
}

TEST(PuzzleConfigs, ChainsAreTheSameAndHashAlikeByIdAlone) {
  const ElementConfig element;
  // renamed has the id of plants and differs in everything else set here, while pots has the same
  // name under another id. That leaves the id as the one thing that can decide. Without an id the
  // hash is 0.
  EvolutionData plants, renamed, pots, unnamed;
  plants.id = renamed.id = "plants";
  pots.id = "pots";
  plants.name = pots.name = "Plants";
  renamed.name = "Garden";
  renamed.discovered = true;
  renamed.chain = {&element};

  const std::hash<EvolutionData> hash;
  EXPECT_TRUE(plants == renamed && hash(plants) == hash(renamed));
  EXPECT_FALSE(plants == pots || hash(plants) == hash(pots));
  EXPECT_EQ(hash(unnamed), 0U);
}

TEST(PuzzleConfigs, CopiesLeaveOutWhatTellsThemApart) {
  const ElementConfig element;
  const LevelElementData entry{.element = &element, .position = {2, 3}};
  LevelElementData other{.position = {4, 5}};
  // With false the position is left alone: the element comes over, but (4, 5) stays.
  // GetClone(true) below takes the position along.
  other.CopyFrom(entry, false);
  EXPECT_EQ(other.element, &element);
  EXPECT_EQ(other.position, GridPoint::Create(4, 5));
  EXPECT_EQ(entry.GetClone(true).position, entry.position);

  const ElementNodeData node{.elementConfig = &element};
  EXPECT_EQ(node.Copy().elementConfig, &element);
  EXPECT_NE(node.Copy().id, node.id);
}

/// The game's own catalogue.
class Catalogue : public testing::Test {
 protected:
  Catalogue() { configs.Load(); }

  // A finite generator would run dry and one with a price could be sold, so neither can be relied
  // on as a lasting source.
  static bool IsForKeeps(const ElementConfig& element) {
    return element.Type() == ElementType::Generator && element.GeneratorSettings().isUnlimited &&
           element.CommonSettings().sellCostSettings.amount == 0;
  }
  /// The chains that it drops from their first step.
  std::set<const EvolutionData*> ChainsStartedBy(const ElementConfig& generator) const {
    std::set<const EvolutionData*> chains;
    for (const auto& item : generator.GeneratorSettings().generateItems) {
      const EvolutionData* chain = configs.GetEvolutionByElement(item.element);
      // A later step does not count, since merging leads only upwards and the steps before it
      // would stay out of reach. Nor does an item with a possibility of 0.
      if (chain->chain.front() == item.element && item.possibility > 0) chains.insert(chain);
    }
    return chains;
  }

  ConfigsService configs;
};

TEST_F(Catalogue, EveryElementHasAWrittenIdAndCanBeToldApart) {
  std::set<std::string> icons;
  for (const ElementConfig* element : configs.GetConfigs()) {
    const ElementCommonSettings& common = element->CommonSettings();
    EXPECT_FALSE(common.name.empty() || common.description.empty()) << element->AssetName();
    // insert reports false for an icon name already seen, which is how two elements with the same
    // picture are found.
    EXPECT_TRUE(icons.insert(common.icon.Name()).second) << common.name;
  }
  // Reads the raw files, because a loaded element makes up an id when none is written and so hides
  // the gap. Such an id differs from run to run, so a save could not find its element by it.
  for (const std::string& file : Resources::List("Configs/Elements")) {
    for (const auto& [name, asset] : Resources::Open(file).Members()) {
      EXPECT_TRUE(asset.Has("id")) << file << '#' << name << " would be lost from saves";
    }
  }
}

TEST_F(Catalogue, EveryLockOfTheStartingBoardHasAPrice) {
  // But the tutorial's sign, which makes way by itself on every board.
  const ElementConfig* sign = &Resources::Load<ElementConfig>("Configs/Elements/Welcome#Sign");
  for (const LevelElementData& entry : configs.GetLevelConfig().fieldElementsData) {
    if (entry.element == sign) continue;
    // Reads as: if the entry is blocked, its element has an unlock price above 0.
    EXPECT_TRUE(!entry.isBlocked || entry.element->CommonSettings().unlockCostSettings.amount > 0)
        << entry.element->AssetName();
  }
}

TEST_F(Catalogue, TheStartingGeneratorsLeadToEveryItemHoweverTheyAreMerged) {
  std::set<const EvolutionData*> reached;
  for (const LevelElementData& entry : configs.GetLevelConfig().fieldElementsData) {
    if (entry.isBlocked || !IsForKeeps(*entry.element)) continue;
    const auto chains = ChainsStartedBy(*entry.element);
    reached.insert(chains.begin(), chains.end());
    // A generator can be merged up to any step of its chain, so each step has to last and to start
    // at least the same chains. Otherwise a merge could cut items off for good.
    for (const ElementConfig* upgrade : configs.GetEvolutionByElement(entry.element)->chain) {
      ASSERT_TRUE(IsForKeeps(*upgrade)) << upgrade->AssetName();
      EXPECT_THAT(ChainsStartedBy(*upgrade), testing::IsSupersetOf(chains)) << upgrade->AssetName();
    }
  }
  for (const EvolutionData* chain : configs.GetLevelConfig().evolutionsScheme->Evolution()) {
    const ElementConfig& first = *chain->chain.front();
    // Chains of a single step, and those that begin with a consumable or with something other than
    // a regular element, need no source here.
    const bool holdsItems = chain->chain.size() > 1 && first.Type() == ElementType::Regular &&
                            !first.CommonSettings().IsConsumable();
    EXPECT_TRUE(!holdsItems || reached.contains(chain)) << chain->name;
  }
}

}  // namespace
}  // namespace paws::merge
