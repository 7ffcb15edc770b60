/*
 * Checks the state machine by means of a small one whose states write into a diary when they are
 * entered and left. The diary is the machine's parent, handed over in Initialise, so the order of
 * its entries is the order of the switches.
 */
#include "clinic/world/characters/state_machine.h"

#include <gmock/gmock.h>

namespace paws::clinic {
namespace {

using Diary = std::vector<std::string>;
enum class Mood { None, Calm, Restless, Busy };

class MoodMachine final : public StateMachineController<Diary, Mood> {
  class Noted final : public StateBehaviour<MoodMachine> {
   public:
    Noted(MoodMachine& machine, std::string name)
        : StateBehaviour(machine), _name(std::move(name)) {}
    void OnStateActivated() override {
      Parent().push_back("+" + _name);
      // Switches again while this state's activation is still running. The entry is written before
      // that, so "+restless" comes ahead of "-restless".
      if (_name == "restless") SetState(Mood::Busy);
    }
    void OnStateDisabled() override { Parent().push_back("-" + _name); }

   private:
    std::string _name;
  };

  void RegisterStates() override {
    RegisterState(std::make_unique<Noted>(*this, "calm"), Mood::Calm);
    RegisterState(std::make_unique<Noted>(*this, "restless"), Mood::Restless);
    RegisterState(std::make_unique<Noted>(*this, "busy"), Mood::Busy);
  }
};

TEST(StateMachine, IgnoresItsCurrentStateRefusesAnUnknownOneAndSwitchesFromWithinASwitch) {
  Diary diary;
  MoodMachine machine;
  machine.Initialise(diary, Mood::Calm);
  machine.SetState(Mood::Calm);
  // No state is registered for None, so the request throws, and the diary below shows that Calm
  // was not left for it.
  EXPECT_THROW(machine.SetState(Mood::None), std::logic_error);
  machine.SetState(Mood::Restless);

  EXPECT_EQ(machine.CurrentState(), Mood::Busy);
  EXPECT_THAT(diary, testing::ElementsAre("+calm", "-calm", "+restless", "-restless", "+busy"));
}

}  // namespace
}  // namespace paws::clinic
