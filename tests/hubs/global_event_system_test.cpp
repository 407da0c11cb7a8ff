/*
 * Tests the hub that turns a raise call such as missionStarted into calls to the subscribed
 * methods. Listeners share one journal, so its content shows who was called and in which order.
 * The tests cover separate events, duplicate subscriptions, removals that match nothing, changes
 * made in the middle of a raise, and subscribers whose object is gone.
 */
#include "hubs/global_event_system.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

// A subscriber that writes its name into a shared journal when called.
struct Listener : engine::Behaviour<Listener> {
  std::vector<std::string>* journal = nullptr;
  std::function<void()> alsoDo;
  void Heard() {
    // The name is written before alsoDo runs, so the journal keeps the calling order even when
    // alsoDo changes the subscriptions.
    journal->push_back(gameObject().name());
    if (alsoDo) alsoDo();
  }
  void Other() { journal->push_back(gameObject().name() + ".other"); }
};

struct GlobalEventSystemTest : GameTest {
  std::vector<std::string> journal;
  GlobalEventSystem* hub = nullptr;

  GlobalEventSystemTest() {
    build([&] { hub = &world.create("hub").addComponent<GlobalEventSystem>(); });
  }

  // The journal is set after the object is built, so a listener must not be called before this
  // returns. The world owns the component, and the reference ends with its object.
  Listener& listener(const char* name) {
    Listener* l = nullptr;
    build([&] { l = &world.create(name).addComponent<Listener>(); });
    l->journal = &journal;
    return *l;
  }
};

TEST_F(GlobalEventSystemTest, EachRaiseCallsItsOwnEventOnly) {
  Listener& a = listener("a");
  hub->onMissionStarted.subscribe<&Listener::Heard>(a);
  hub->onMissionComplete.subscribe<&Listener::Other>(a);
  struct Case {
    void (*raise)(GlobalEventSystem&);
    std::vector<std::string> heard;
  };
  // The same listener uses a different method for each of two events, so "a" and "a.other" tell
  // which one was raised. The last two events have no subscriber and must leave the journal empty.
  const Case cases[] = {
      {[](GlobalEventSystem& h) { h.missionStarted(); }, {"a"}},
      {[](GlobalEventSystem& h) { h.missionComplete(); }, {"a.other"}},
      {[](GlobalEventSystem& h) { h.missionFail(); }, {}},
      {[](GlobalEventSystem& h) { h.inGameUi(); }, {}},
  };
  for (const Case& c : cases) {
    journal.clear();
    c.raise(*hub);
    EXPECT_EQ(journal, c.heard);
  }
  EXPECT_TRUE(log.lines().empty()) << "raising an event nobody listens to is silent";
}

TEST_F(GlobalEventSystemTest, CallbacksRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
  Listener& a = listener("a");
  Listener& b = listener("b");
  hub->onMissionComplete.subscribe<&Listener::Heard>(b);
  hub->onMissionComplete.subscribe<&Listener::Heard>(a);
  hub->onMissionComplete.subscribe<&Listener::Heard>(b);
  hub->missionComplete();
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "b"}));

  journal.clear();
  hub->onMissionComplete.unsubscribe<&Listener::Heard>(b);
  hub->missionComplete();
  // The earliest matching entry goes: b, a, b becomes a, b. Removing the last one would have left
  // b, a.
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"})) << "one removal takes one of the two";
}

TEST_F(GlobalEventSystemTest, RemovingACallbackThatWasNeverAddedChangesNothing) {
  Listener& a = listener("a");
  Listener& b = listener("b");
  hub->onMissionStarted.subscribe<&Listener::Heard>(a);
  // Each of these three calls differs from the one real subscription in a single respect, so a
  // removal that compared less than event, owner and method would fail here.
  hub->onMissionStarted.unsubscribe<&Listener::Heard>(b);   // another owner
  hub->onMissionStarted.unsubscribe<&Listener::Other>(a);   // another method
  hub->onMissionComplete.unsubscribe<&Listener::Heard>(a);  // an empty list
  EXPECT_EQ(hub->onMissionStarted.size(), 1u);
  hub->missionStarted();
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(GlobalEventSystemTest, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  Listener& a = listener("a");
  Listener& late = listener("late");
  Listener& leaver = listener("leaver");
  // Changes the list while the hub is going through it. The raise in progress still calls leaver
  // and does not call late; the next one does the opposite.
  a.alsoDo = [&] {
    hub->onMissionStarted.subscribe<&Listener::Heard>(late);
    hub->onMissionStarted.unsubscribe<&Listener::Heard>(leaver);
  };
  hub->onMissionStarted.subscribe<&Listener::Heard>(a);
  hub->onMissionStarted.subscribe<&Listener::Heard>(leaver);

  hub->missionStarted();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "leaver"}));
  journal.clear();
  // Otherwise the second raise would subscribe late a second time.
  a.alsoDo = nullptr;
  hub->missionStarted();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "late"}));
}

TEST_F(GlobalEventSystemTest, ASubscriberWhoseObjectWasDestroyedIsSkipped) {
  Listener& gone = listener("gone");
  Listener& kept = listener("kept");
  hub->onMissionComplete.subscribe<&Listener::Heard>(gone);
  hub->onMissionComplete.subscribe<&Listener::Heard>(kept);
  world.destroy(gone.gameObject());
  // Lets the destruction take effect before the raise. Nobody unsubscribes the listener, so the
  // hub itself has to notice that its owner is gone.
  frame();
  hub->missionComplete();
  EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

}  // namespace
