/*
 * Checks that a Ref notices the end of its object, and that an Event copes with listeners that
 * come, go or die, even during a Raise. The listeners write down the values they hear, so the
 * lists show both who was called and how often.
 */
#include "platform/core/event.h"

#include "support/testing.h"

namespace paws {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
  void Hear(int value) { heard.push_back(value); }
  void HearTwice(int value) { heard.insert(heard.end(), 2, value); }
  std::vector<int> heard;
};

TEST(Ref, ReadsAsEmptyOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> ref = first.get();
  first.reset();
  // Made right after the first is freed, so it may take over its slot; the old reference must not
  // read as this one.
  const Listener second;

  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW(ref->Hear(1), EmptyRefError);
}

TEST(Event, RemovesOneListenerByOwnerAndMethod) {
  Listener kept;
  Listener changed;
  Event<int> event;
  event.Add(&kept, &Listener::Hear);
  event.Add(&changed, &Listener::Hear);
  event.Add(&changed, &Listener::Hear);
  event.Add(&changed, &Listener::HearTwice);

  // Takes away both registrations of Hear but leaves HearTwice, so raising 1 adds three values if
  // one Hear remains.
  event.Remove(&changed, &Listener::Hear);
  event.Raise(1);
  event.RemoveAll(&changed);
  event.Raise(2);

  EXPECT_THAT(kept.heard, ElementsAre(1, 2));
  EXPECT_THAT(changed.heard, ElementsAre(1, 1, 1));
}

TEST(Event, MayBeChangedAndDestroyedWhileItIsRaised) {
  Listener removed;
  Listener added;
  Listener last;
  auto destroyed = std::make_unique<Listener>();
  auto event = std::make_unique<Event<int>>();
  // Resetting the event comes last, since the lines before it still use it. Raise then has to
  // finish without its event: it skips the removed, the added and the ownerless listener, yet
  // still reaches the last one.
  event->Add([&](int) {
    event->Remove(&removed, &Listener::Hear);
    event->Add(&added, &Listener::Hear);
    destroyed.reset();
    event.reset();
  });
  event->Add(&removed, &Listener::Hear);
  event->Add(destroyed.get(), [] { ADD_FAILURE() << "its owner is gone"; });
  event->Add(&last, &Listener::Hear);

  event->Raise(7);

  EXPECT_THAT(removed.heard, ElementsAre());
  EXPECT_THAT(added.heard, ElementsAre());
  EXPECT_THAT(last.heard, ElementsAre(7));
}

}  // namespace
}  // namespace paws
