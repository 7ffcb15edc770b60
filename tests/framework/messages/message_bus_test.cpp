/*
 * Checks which listeners a fired message reaches when the list changes during the walk, when a
 * listener has died and when the message itself is altered. Listeners append their letter to one
 * shared string, which Heard fires into, returns and empties.
 */
#include "framework/messages/message_bus.h"

#include "support/testing.h"

namespace paws {
namespace {

struct Ping : IMessage {
  int count = 0;
};

struct Listener : Tracked {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void OnPing(const Ping& /*ping*/) {
    heard += name;
    // The action is taken out before it is called, so it runs for one message only.
    if (then) std::exchange(then, {})();
  }

  std::string& heard;
  char name;
  Action then;
};

class MessageBusTest : public testing::Test {
 protected:
  std::string Heard() {
    bus.Fire(Ping());
    return std::exchange(heard, {});
  }

  MessageBus bus;
  std::string heard;
  Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(MessageBusTest, WalksTheLiveListInOrder) {
  for (Listener* listener : {&a, &b, &c}) bus.AddListener(listener, &Listener::OnPing);
  a.then = [&] { bus.RemoveListener(&a, &Listener::OnPing); };
  // Removing "a" during its own call moves "b" into the slot just visited, so the walk goes on
  // with "c".
  EXPECT_EQ(Heard(), "ac");
  b.then = [&] { bus.AddListener(&c, &Listener::OnPing); };
  // The second entry for "c" is appended during the walk and is still reached by it. Removing "c"
  // afterwards takes away one of its two entries.
  EXPECT_EQ(Heard(), "bcc");
  bus.RemoveListener(&c, &Listener::OnPing);
  EXPECT_EQ(Heard(), "bc");
}

TEST_F(MessageBusTest, DropsDeadListenersAndAllOnInitialising) {
  const test::LogCapture log;
  EXPECT_EQ(Heard(), "");
  {
    Listener gone(heard, 'x');
    bus.AddListener(&gone, &Listener::OnPing);
  }
  bus.AddListener(&a, &Listener::OnPing);
  EXPECT_EQ(Heard(), "a");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Message with type Ping was not defined"), 1);
  // Initialising a different bus empties the list of this one too, so the registrations are shared
  // between instances.
  MessageBus().Initialize();
  EXPECT_EQ(Heard(), "");
}

TEST_F(MessageBusTest, SharesAGivenMessageButNotAFreshOne) {
  for (int i = 0; i < 3; ++i) {
    bus.AddListener<Ping>(&a, [&](Ping& ping) { heard += std::to_string(++ping.count); });
  }
  bus.Fire<Ping>();
  // Firing by type gives each listener a new Ping, hence "111"; the Ping that Heard passes is
  // shared and counts up to "123".
  EXPECT_EQ(Heard(), "111123");
}

}  // namespace
}  // namespace paws
