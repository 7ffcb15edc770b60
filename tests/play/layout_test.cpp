#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/format.h>

#include "clinic/progression/panels/rate_us.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/active_objects.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "platform/content/readers.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/motion.h"
#include "support/installation.h"

namespace paws {
namespace {

/// One entry of a dump, as the layout sees it.
struct Shown {
  std::string path;
  std::vector<size_t> ancestors;  // entries of the dump, which may share a path
  size_t entry = 0;
  Rect rect;   // in window pixels, y down
  Rect shape;  // the words of a text, or else the rect
  bool isControl = false;
  bool isText = false;
  bool isCell = false;

  bool IsWithin(const Shown& other) const { return std::ranges::count(ancestors, other.entry) > 0; }
};

Rect FromDump(const Content& numbers) {
  const auto items = numbers.Items();
  const Vec2 corner(items[0].As<float>(), items[1].As<float>());
  return {corner, corner + Vec2(items[2].As<float>(), items[3].As<float>())};
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kTouching = 1;  // pixels that neighbours may share
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kTouching &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kTouching;
}

/// What shows: controls (buttons, toggles and sliders that take taps, but not one that fills the
/// screen, as a backdrop or the joystick does), texts with words, and the board's cells. The
/// labels in the world are read only while the clinic is played; behind the menu they are scenery.
std::vector<Shown> ReadDump(const std::string& dump) {
  const Vec2 window = Screen::WindowSize();
  const std::vector<Content> entries = Content::Parse(dump, "dump").Items();
  const bool isClinicPlayed = std::ranges::any_of(entries, [](const Content& entry) {
    return entry["path"].String() == "Clinic/HudCanvas" && entry["visible"].Bool();
  });
  // Each entry comes before its children, so a parent is the latest entry with the parent's path.
  std::vector<std::vector<size_t>> ancestors(entries.size());
  std::map<std::string, size_t, std::less<>> latest;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& path = entries[i]["path"].String();
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
      if (const auto parent = latest.find(path.substr(0, slash)); parent != latest.end()) {
        ancestors[i] = ancestors[parent->second];
        ancestors[i].push_back(parent->second);
      }
    }
    latest[path] = i;
  }
  std::vector<Shown> shown;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Content& entry = entries[i];
    if (!entry.Has("visible") || !entry["visible"].Bool()) continue;
    Shown each{.path = entry["path"].String(),
               .ancestors = ancestors[i],
               .entry = i,
               .rect = FromDump(entry["rect"])};
    each.shape = entry.Has("words") ? FromDump(entry["words"]) : each.rect;
    bool isHandler = false;
    for (const Content& component : entry["components"].Items()) {
      const std::string& type = component.String();
      isHandler = isHandler || type == "Button" || type == "Toggle" || type == "Slider";
      each.isCell = each.isCell || type == "FieldCellComponent";
    }
    const Vec2 size = each.rect.Size();
    const bool fillsScreen = size.x >= window.x * 0.9F && size.y >= window.y * 0.9F;
    each.isControl = isHandler && entry.Has("tappable") && !fillsScreen;
    each.isText = entry.Has("words") && entry.Has("text") &&
                  (isClinicPlayed || !entry.Has("world")) &&
                  entry["text"].String().find_first_not_of(" \n") != std::string::npos;
    shown.push_back(std::move(each));
  }
  return shown;
}

/// A control with whatever shows of it, such as a caption below it.
Rect ControlArea(const Shown& control, const std::vector<Shown>& shown) {
  Rect area = control.rect;
  for (const Shown& part : shown) {
    if (!part.IsWithin(control)) continue;
    area = {glm::min(area.min, part.shape.min), glm::max(area.max, part.shape.max)};
  }
  return area;
}

/// Every control that lies over another control, a text or a cell that is not its own.
std::vector<std::string> Overlaps(const std::string& dump) {
  const std::vector<Shown> shown = ReadDump(dump);
  std::vector<std::string> found;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Shown& control = shown[i];
    if (!control.isControl) continue;
    const Rect area = ControlArea(control, shown);
    for (size_t j = 0; j < shown.size(); ++j) {
      const Shown& other = shown[j];
      const bool counts = (other.isControl && j > i) || other.isText || other.isCell;
      if (!counts || j == i || other.IsWithin(control) || control.IsWithin(other)) {
        continue;
      }
      const Rect otherArea = other.isControl ? ControlArea(other, shown) : other.shape;
      if (Overlap(area, otherArea)) found.push_back(control.path + " over " + other.path);
    }
  }
  return found;
}

/// Every cell of the board or text that a notice lies over, besides its own words.
std::vector<std::string> UnderNotice(const std::string& dump, std::string_view notice) {
  const std::vector<Shown> shown = ReadDump(dump);
  std::vector<std::string> found;
  for (const Shown& card : shown) {
    if (card.path != notice) continue;
    for (const Shown& other : shown) {
      if ((other.isCell || other.isText) && !other.IsWithin(card) &&
          Overlap(card.rect, other.shape)) {
        found.push_back(card.path + " over " + other.path);
      }
    }
  }
  return found;
}

/// A fault unless the named object shows, so that a look checks what it means to.
std::vector<std::string> Unless(const std::string& dump, std::string_view shown) {
  for (const Content& entry : Content::Parse(dump, "dump").Items()) {
    if (entry["path"].String() == shown && entry.Has("visible") && entry["visible"].Bool())
      return {};
  }
  return {fmt::format("{} does not show", shown)};
}

/// Whether every counter of the room's dispensers shows whole within the window.
std::vector<std::string> CountersCutOff(const std::string& dump) {
  const Rect window{Vec2(0), Screen::WindowSize()};
  std::vector<std::string> cut;
  int counters = 0;
  for (const Content& entry : Content::Parse(dump, "dump").Items()) {
    const std::string& path = entry["path"].String();
    if (!path.starts_with("Level/Room1/") || !path.ends_with("Dispenser/Model/Face/Count/Stock"))
      continue;
    ++counters;
    const Rect words = entry.Has("words") ? FromDump(entry["words"]) : Rect{};
    const bool isWhole = glm::all(glm::greaterThanEqual(words.min, window.min)) &&
                         glm::all(glm::lessThanEqual(words.max, window.max));
    if (!entry["visible"].Bool() || !isWhole) cut.push_back(path);
  }
  if (counters != 4) cut.push_back(fmt::format("{} counters in the dump", counters));
  return cut;
}

struct Look {
  std::string what;
  std::string dump;
  std::vector<std::string> faults;
};

/// Looks at the clinic zoomed out and in, from a few places in the first room.
void LookAround(Driver& player, std::string_view state, std::vector<Look>& looks) {
  auto& vet = *clinic::PlayerBehavior::GetBehavior();
  const Vec3 lobby = Vec3(7, 0, 8.5F);
  for (const auto& [place, where] :
       {std::pair{"in the lobby", lobby}, std::pair{"at the first row", Vec3(7, 0, 2)},
        std::pair{"between the rows", Vec3(-7, 0, -8)}}) {
    vet.LevelStart(where);
    player.Wait(1);
    for (const char* zoom : {"ZoomOut", "ZoomIn"}) {
      player.TapWhenReady(zoom);
      player.Wait(1);
      Look look{fmt::format("the clinic {} {} after {}", state, place, zoom), DumpActiveObjects()};
      look.faults = CountersCutOff(look.dump);
      looks.push_back(std::move(look));
    }
  }
}

std::vector<Look> Clinic(Driver& player) {
  EnterClinic(player);
  clinic::RateUsController::Rate();  // or its panel would cover the clinic
  std::vector<Look> looks;
  // Every row of the first room on sale, table by table, and then everything bought.
  for (clinic::TableZoneBehaviour* row :
       clinic::LevelController::CurrentLevel()->Zones()[0]->TableZones()) {
    if (!row->IsAvailable()) row->OnPurchaseCompleted();
  }
  player.Wait(2);
  LookAround(player, "with its rows on sale", looks);
  OpenWholeClinic(player);
  LookAround(player, "full", looks);
  return looks;
}

std::vector<Look> Puzzle(Driver& player) {
  const merge::BoardPlayer board(player);
  std::vector<Look> looks;
  for (const char* notice :
       {"MergeHint", "InfoHint", "WatchAdHint", "InventoryHint", "NoSpace", "CannotUnlock"}) {
    SceneObject& shown = *Scenes::FindObject(notice);
    shown.SetActive(true);
    player.Wait(0.5);
    Look look{fmt::format("the puzzle with {}", notice), DumpActiveObjects()};
    look.faults = Unless(look.dump, shown.Path());
    std::ranges::move(UnderNotice(look.dump, shown.Path()), std::back_inserter(look.faults));
    looks.push_back(std::move(look));
    shown.SetActive(false);
  }
  SceneObject& receipt = *Scenes::FindObject("SaveReceipt");
  receipt.Require<Toast>().Show("Saved!");
  player.Wait(0.5);
  Look look{"the puzzle with a receipt", DumpActiveObjects()};
  look.faults = Unless(look.dump, receipt.Path());
  std::ranges::move(UnderNotice(look.dump, receipt.Path()), std::back_inserter(look.faults));
  looks.push_back(std::move(look));
  return looks;
}

std::vector<Look> Menu(Driver& player) {
  SkipTutorials();
  player.Until("Play");
  player.Wait(1);
  SceneObject& receipt = *Scenes::FindObject("SaveReceipt");
  receipt.Require<Toast>().Show("Saved!");
  player.Wait(0.5);
  Look look{"the menu with a receipt", DumpActiveObjects()};
  look.faults = Unless(look.dump, receipt.Path());
  return {look};
}

struct Screens {
  const char* name;
  std::vector<Look> (*show)(Driver&);
};

void PrintTo(const Screens& screens, std::ostream* output) { *output << screens.name; }

class ScreenLayout : public testing::TestWithParam<std::tuple<glm::ivec2, Screens>> {};

TEST_P(ScreenLayout, NoControlCoversAnotherControlATextOrACell) {
  const auto& [size, screens] = GetParam();
  test::Installation game;
  game.options.size = size;
  game.Run([&](Driver& player) {
    for (Look& look : screens.show(player)) {
      std::ranges::move(Overlaps(look.dump), std::back_inserter(look.faults));
      EXPECT_THAT(look.faults, testing::IsEmpty()) << look.what;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenLayout,
    testing::Combine(testing::Values(glm::ivec2(540, 960), glm::ivec2(432, 1008),
                                     glm::ivec2(768, 1024)),
                     testing::Values(Screens{"Clinic", Clinic}, Screens{"Puzzle", Puzzle},
                                     Screens{"Menu", Menu})),
    [](const testing::TestParamInfo<ScreenLayout::ParamType>& info) {
      const glm::ivec2 size = std::get<0>(info.param);
      return fmt::format("{}At{}x{}", std::get<1>(info.param).name, size.x, size.y);
    });

}  // namespace
}  // namespace paws
