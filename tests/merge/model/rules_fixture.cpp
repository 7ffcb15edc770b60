/*
 * Starts and stops a real game for the tests, and turns short calls into the messages that a
 * player's actions would send. Enter builds the scene and Load steps frames until the model
 * reports that it has loaded, while Leave destroys the scene again. The file helpers wait for the
 * workers first, because saves are written in the background.
 */
#include "merge/model/rules_fixture.h"

#include "merge/board/field/field_cell_component.h"
#include "merge/model/configs/game_configs.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/core/time.h"
#include "platform/core/workers.h"
#include "platform/scene/main_loop.h"

namespace paws::merge {

RulesFixture::RulesFixture() {
  Resources::Provide(std::string(ConfigsConstants::kConfigsPath),
                     Files::Read(Resources::Locate("Rules/Configs.json").value()).value());
  // A fixed time lets tests state start times and remainders exactly, as offsets from kNow.
  Clock::Set(kNow);
}

// The workers have to finish here, while the temporary directory they write to still exists; it is
// a member and goes after this body.
RulesFixture::~RulesFixture() {
  Leave();
  Workers::Finish();
}

void RulesFixture::Enter() {
  _scene = &test::Build(R"({"GameRoot": {}, "children": [
    {"name": "Camera", "position": [0, 0, -10], "Camera": {"orthographic": true}},
    {"name": "Canvas", "tag": "MainCanvas", "rect": "fill", "Canvas": {"mode": "Camera"}}]})");
}

void RulesFixture::Load() {
  Enter();
  // The frames take no time, so the clock stands still however long the worker takes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Get<GameServiceModel>().isLoaded) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it did not load");
    MainLoop::Step(0);
  }
}

// _scene is not reset here, so a second call, as from the destructor, counts on the reference
// reading as empty once its object is gone.
void RulesFixture::Leave() {
  if (!_scene) return;
  _scene->Destroy();
  MainLoop::Step(0);
}

// The clock moves between leaving and loading, so the whole absence falls on the new game. Writes
// may still be running when Load begins.
void RulesFixture::Restart(double secondsAway) {
  Leave();
  Clock::Shift(secondsAway);
  Load();
}

const ElementConfig* RulesFixture::Config(std::string_view name) {
  return &Resources::Load<ElementConfig>("Rules/Elements#" + std::string(name));
}

FieldElementPtr RulesFixture::Put(std::string_view name, GridPoint point, bool blocked) {
  auto element = Get<IGameFieldService>().CreateNewElement(Config(name), point, blocked);
  Bus().Fire(CreateElementMessage{.newElement = element, .toPoint = point});
  return element;
}

void RulesFixture::Tap(GridPoint point, int times) {
  while (times-- > 0) Bus().Fire(ClickElementMessage{.cell = Field().cellComponents.at(point)});
}

void RulesFixture::Drag(GridPoint from, GridPoint to) {
  // A point off the board gives a null target, which is how a drop outside the field is reported.
  SceneObject* target = Field().Contains(to) ? &Field().cellComponents.at(to)->Object() : nullptr;
  Bus().Fire(EndDragElementMessage{.fromPoint = from, .toSceneObject = target});
}

void RulesFixture::Act(FieldElementPtr element, ElementActionType action) {
  Bus().Fire(ElementActionMessage{.element = std::move(element), .actionType = action});
}

// Each cell adds a leading space and each row after the first adds " /", so the text starts with
// one space too many, which substr(1) cuts off. A field without cells would make substr throw.
// Every element is also checked against the cell it believes it is in.
std::string RulesFixture::Board() {
  std::string board;
  for (int row = 0; row < Field().fieldHeight; ++row) {
    if (row > 0) board += " /";
    for (int column = 0; column < Field().fieldWidth; ++column) {
      const FieldElementPtr element = Field().ElementAt({row, column});
      board += element && element->infoParameters.isBlocked ? " !" : " ";
      board += element ? element->Config().Id() : ".";
      EXPECT_TRUE(!element || Field().Holds(element)) << "it does not know its cell";
    }
  }
  return board.substr(1);
}

std::string RulesFixture::File(const char* name) const {
  Workers::Wait();
  return Files::Read(data / "Saves" / name).value_or("none");
}

// Waiting first keeps a save still under way from overwriting the bytes set here.
void RulesFixture::SetFile(const char* name, std::string_view bytes) const {
  Workers::Wait();
  Files::Write(data / "Saves" / name, bytes);
}

}  // namespace paws::merge
