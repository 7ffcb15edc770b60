#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "merge/board/field/field_logic_model.h"
#include "merge/model/messages.h"
#include "merge/model/player/user_service_model.h"
#include "support/temporary_data_directory.h"
#include "support/testing.h"

namespace paws::merge {

/// The real root, services and board, without a screen or panels, on the design data in
/// fixtures/Rules: a board of 2 rows and 3 columns with a locked sprout on its last cell.
class RulesFixture : public testing::Test {
 protected:
  /// What the clock is set to.
  static constexpr int64_t kNow = 1'000'000;

  RulesFixture();
  ~RulesFixture() override;

  /// Makes the root, which starts loading.
  void Enter();
  /// Enters, and runs frames until the game has loaded.
  void Load();
  /// Destroys the root. Its last writes may still be under way.
  void Leave();
  /// Leaves, and loads again after that many seconds.
  void Restart(double secondsAway = 0);

  template <class Service>
  static Service& Get() {
    return *DiContainer::Get<Service>();
  }
  static IMessageBus& Bus() { return Get<IMessageBus>(); }
  static UserServiceModel& User() { return Get<UserServiceModel>(); }
  static FieldLogicModel& Field() { return Get<FieldLogicModel>(); }
  static const ElementConfig* Config(std::string_view name);

  static FieldElementPtr Put(std::string_view name, GridPoint point, bool blocked = false);
  static void Tap(GridPoint point, int times = 1);
  static void Drag(GridPoint from, GridPoint to);
  static void Act(FieldElementPtr element, ElementActionType action);
  /// The cells row by row, as in "Seed . . / . . !Sprout", where "!" marks a locked element.
  static std::string Board();

  /// The bytes of a save file once the writes under way are done; "none" when there is none.
  std::string File(const char* name) const;
  void SetFile(const char* name, std::string_view bytes) const;

  /// Counts the firings of a message.
  template <class T>
  int& CountOf() {
    int& count = _counts.emplace_back();
    Bus().AddListener<T>(this, [&count] { ++count; });
    return count;
  }

  test::TemporaryDataDirectory data;
  test::LogCapture log;

 private:
  std::deque<int> _counts;  // outlive the test's body, as messages are still fired at its end
  Ref<SceneObject> _scene;
};

}  // namespace paws::merge
