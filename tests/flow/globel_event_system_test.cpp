/*
 * Tests the hub's events through listeners that all write into one journal, so the order of its
 * entries is the order of the calls. The tests cover which subscribers a raise reaches and in what
 * order, how removal picks an entry, what happens to changes made during a raise, and subscribers
 * whose object is destroyed. The fixture builds the hub first; each test then adds its listeners,
 * subscribes them and raises events.
 */
#include "flow/globel_event_system.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

// A subscriber that writes its name into a shared journal when called.
struct Listener : engine::Behaviour<Listener> {
  // Must be set before the first call, as both methods use it unchecked; the fixture's listener()
  // does so.
  std::vector<std::string>* journal = nullptr;
  // Runs after the entry is written, while the raise is still going on, which lets a test change
  // subscriptions from inside a callback.
  std::function<void()> alsoDo;
  void Heard() {
    journal->push_back(gameObject().name());
    if (alsoDo) alsoDo();
  }
  void Other() { journal->push_back(gameObject().name() + ".other"); }
};

struct GlobelEventSystemTest : GameTest {
  std::vector<std::string> journal;
  GlobelEventSystem* hub = nullptr;

  GlobelEventSystemTest() {
    build([&] { hub = &world.create("hub").addComponent<GlobelEventSystem>(); });
  }

  Listener& listener(const char* name) {
    Listener* l = nullptr;
    build([&] { l = &world.create(name).addComponent<Listener>(); });
    l->journal = &journal;
    return *l;
  }
};

TEST_F(GlobelEventSystemTest, EachRaiseCallsItsOwnEventOnly) {
  Listener& a = listener("a");
  hub->OnMissionStarted.subscribe<&Listener::Heard>(a);
  hub->OnMissionComplete.subscribe<&Listener::Other>(a);
  // One owner listens to two events through two methods, so "a" or "a.other" tells which event
  // fired. The last two events have no subscriber and must leave the journal empty.
  struct Case {
    void (*raise)(GlobelEventSystem&);
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {[](GlobelEventSystem& h) { h.MissionStarted(); }, {"a"}},
      {[](GlobelEventSystem& h) { h.MissionComplete(); }, {"a.other"}},
      {[](GlobelEventSystem& h) { h.MissionFail(); }, {}},
      {[](GlobelEventSystem& h) { h.InGameUi(); }, {}},
  };
  for (const Case& c : cases) {
    journal.clear();
    c.raise(*hub);
    EXPECT_EQ(journal, c.heard);
  }
  EXPECT_TRUE(log.lines().empty()) << "raising an event nobody listens to is silent";
}

TEST_F(GlobelEventSystemTest, CallbacksRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
  Listener& a = listener("a");
  Listener& b = listener("b");
  hub->OnMissionComplete.subscribe<&Listener::Heard>(b);
  hub->OnMissionComplete.subscribe<&Listener::Heard>(a);
  hub->OnMissionComplete.subscribe<&Listener::Heard>(b);
  hub->MissionComplete();
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "b"}));

  journal.clear();
  // The earliest matching entry goes: b, a, b becomes a, b. Taking the last one would leave b, a.
  hub->OnMissionComplete.unsubscribe<&Listener::Heard>(b);
  hub->MissionComplete();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"})) << "one removal takes one of the two";
}

TEST_F(GlobelEventSystemTest, RemovingACallbackThatWasNeverAddedChangesNothing) {
  Listener& a = listener("a");
  Listener& b = listener("b");
  hub->OnMissionStarted.subscribe<&Listener::Heard>(a);
  hub->OnMissionStarted.unsubscribe<&Listener::Heard>(b);   // another owner
  hub->OnMissionStarted.unsubscribe<&Listener::Other>(a);   // another method
  hub->OnMissionComplete.unsubscribe<&Listener::Heard>(a);  // an empty list
  // The size shows that nothing was removed, and the raise below that the entry left is still a's.
  EXPECT_EQ(hub->OnMissionStarted.size(), 1u);
  hub->MissionStarted();
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(GlobelEventSystemTest, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  Listener& a = listener("a");
  Listener& late = listener("late");
  Listener& leaver = listener("leaver");
  a.alsoDo = [&] {
    hub->OnMissionStarted.subscribe<&Listener::Heard>(late);
    hub->OnMissionStarted.unsubscribe<&Listener::Heard>(leaver);
  };
  // a must come before leaver: its callback then removes leaver ahead of leaver's turn, and leaver
  // is still called in this raise.
  hub->OnMissionStarted.subscribe<&Listener::Heard>(a);
  hub->OnMissionStarted.subscribe<&Listener::Heard>(leaver);

  hub->MissionStarted();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "leaver"}));
  journal.clear();
  // Without the callback, the second raise shows only what the first one changed: late is in,
  // leaver is out.
  a.alsoDo = nullptr;
  hub->MissionStarted();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "late"}));
}

TEST_F(GlobelEventSystemTest, ASubscriberWhoseObjectWasDestroyedIsSkipped) {
  Listener& gone = listener("gone");
  Listener& kept = listener("kept");
  hub->OnMissionComplete.subscribe<&Listener::Heard>(gone);
  hub->OnMissionComplete.subscribe<&Listener::Heard>(kept);
  world.destroy(gone.gameObject());
  // Lets a frame pass after the destroy call before raising. The subscription is never removed by
  // hand, so the hub itself has to pass over it.
  frame();
  hub->MissionComplete();
  EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

}  // namespace
