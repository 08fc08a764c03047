// The named-message bus: delivery by method name, registration rules, destroyed observers, one bus
// per scene.
#include "framework/core/notification_center.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "tests/support/scene_fixture.h"

namespace {

// Observer with one handler of each accepted form: Ping takes the notification, Pong takes
// nothing. Separate counters show which was called and how often.
class BusListener : public engine::Behaviour {
    ENGINE_COMPONENT(BusListener, engine::Behaviour)
public:
    int withNote = 0;
    int plain = 0;
    std::string lastName;
    // Kept only to compare addresses; do not use it after the sender may have been destroyed.
    engine::Component* lastSender = nullptr;
    // Lets a test run code in the middle of a post. It is empty by default, which is why Pong
    // checks it before calling.
    std::function<void()> onPlain;

    void Ping(const NotificationCenter::Notification& note) {
        ++withNote;
        lastName = note.name;
        lastSender = note.sender.Get();
    }
    void Pong() {
        ++plain;
        if (onPlain) onPlain();
    }
};

ENGINE_REGISTER(BusListener)
void BusListener::Reflect(engine::TypeBuilder<BusListener>& t) {
    // The bus finds handlers by these strings, so a method must be registered under the message's
    // name to be reachable.
    t.Method("Ping", &BusListener::Ping).Method("Pong", &BusListener::Pong);
}

class NotificationCenterTest : public testing_support::SceneFixture {
protected:
    BusListener* MakeListener(const std::string& name = "Listener") {
        return Create(name)->AddComponent<BusListener>();
    }
    // Asks for the bus anew on each use, so no pointer is kept that a scene change could leave
    // dangling.
    NotificationCenter& Bus() { return *NotificationCenter::DefaultCenter(); }
};

TEST_F(NotificationCenterTest, DefaultCenter_IsMadeOnceOnItsOwnObject) {
    NotificationCenter* bus = NotificationCenter::DefaultCenter();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->gameObject->Name(), "Default Notification Center");
    // A second request returns the same object; the first one created it on demand.
    EXPECT_EQ(NotificationCenter::DefaultCenter(), bus);
    EXPECT_EQ(engine::FindObjectsOfType<NotificationCenter>().size(), 1u);
}

TEST_F(NotificationCenterTest, Post_CallsTheMethodOfTheMessageNameWithTheNotification) {
    auto* sender = MakeListener("Sender");
    auto* observer = MakeListener();
    Bus().AddObserver(observer, "Ping");
    Bus().PostNotification(sender, "Ping");
    EXPECT_EQ(observer->withNote, 1);
    EXPECT_EQ(observer->lastName, "Ping");
    EXPECT_EQ(observer->lastSender, sender);
    EXPECT_EQ(sender->withNote, 0);  // only registered observers hear it
}

TEST_F(NotificationCenterTest, Post_ReachesMethodsWithoutArgumentAndSkipsObjectsWithoutTheMethod) {
    auto* observer = MakeListener();
    // Any component type without a method named "Pong" would do here; the bus is used merely
    // because it is at hand.
    auto* bystander = Create("Bystander")->AddComponent<NotificationCenter>();  // has no "Pong"
    Bus().AddObserver(observer, "Pong");
    Bus().AddObserver(bystander, "Pong");
    Bus().PostNotification(observer, "Pong");
    EXPECT_EQ(observer->plain, 1);
    // An observer that lacks the method is passed over without a log line, so registering it is
    // not an error.
    EXPECT_FALSE(Logged().Contains("Pong"));
}

TEST_F(NotificationCenterTest, Post_ReachesObserversThatAreHiddenOrDisabled) {
    // Hidden panels and dashboards keep hearing their refresh messages while they are not shown.
    struct Case {
        const char* label;
        // Each case hides the listener in its own way, after registration and before the post.
        void (*hide)(BusListener&);
    };
    const Case kCases[] = {
        {"inactive object", [](BusListener& l) { l.gameObject->SetActive(false); }},
        {"inactive parent",
         [](BusListener& l) {
             // Here the listener's own object stays switched on and is hidden only through its
             // parent, which is a different state from the first case.
             auto* parent = engine::GameObject::Create("HiddenPanel");
             l.transform->SetParent(parent->transform);
             parent->SetActive(false);
         }},
        {"disabled component", [](BusListener& l) { l.SetEnabled(false); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        // Listeners of earlier cases stay registered and hear the later posts too. The counts are
        // still 1 because each case reads only its own new listener.
        auto* observer = MakeListener();
        Bus().AddObserver(observer, "Ping");
        Bus().AddObserver(observer, "Pong");
        c.hide(*observer);
        Bus().PostNotification(observer, "Ping");
        Bus().PostNotification(observer, "Pong");
        EXPECT_EQ(observer->withNote, 1);
        EXPECT_EQ(observer->plain, 1);
        EXPECT_FALSE(Logged().Contains("has no receiver"));
    }
}

TEST_F(NotificationCenterTest, Registration_IsOncePerComponentAndName) {
    auto* observer = MakeListener();
    Bus().AddObserver(observer, "Ping");
    // The pair of component and name decides what is a duplicate. The extra sender argument does
    // not make this a second registration.
    Bus().AddObserver(observer, "Ping", observer);  // the sender form: sender ignored
    Bus().PostNotification(observer, "Ping");
    EXPECT_EQ(observer->withNote, 1);
    EXPECT_EQ(Bus().ObserverCount("Ping"), 1u);
}

// A post goes to the observer's object, where each component with the method is called. Two
// registrations on one object thus give two deliveries to two components, and each counts 2.
// Register just one component per object where a handler must run once.
TEST_F(NotificationCenterTest, TwoRegisteredComponentsOnOneObject_EachHearItTwice) {
    auto* object = Create("Pair");
    auto* first = object->AddComponent<BusListener>();
    auto* second = object->AddComponent<BusListener>();
    Bus().AddObserver(first, "Ping");
    Bus().AddObserver(second, "Ping");
    Bus().PostNotification(first, "Ping");
    EXPECT_EQ(first->withNote, 2);
    EXPECT_EQ(second->withNote, 2);
}

TEST_F(NotificationCenterTest, EmptyAndUnknownNames_AreReportedAndIgnored) {
    auto* observer = MakeListener();
    Bus().AddObserver(observer, "");
    EXPECT_TRUE(Logged().Contains("Null name specified for notification in AddObserver."));
    // The same empty name is refused on both sides, with a different message for each, and neither
    // call throws.
    Bus().PostNotification(observer, "");
    EXPECT_TRUE(Logged().Contains("Null name sent to PostNotification."));
    Bus().PostNotification(observer, "NeverRegistered");
    EXPECT_TRUE(Logged().Contains("Notify list not found in PostNotification: NeverRegistered"));
}

TEST_F(NotificationCenterTest, DestroyedObserver_IsDroppedSilentlyAndTheEntryStays) {
    auto* observer = MakeListener();
    Bus().AddObserver(observer, "Ping");
    engine::Destroy(observer->gameObject);
    // The step completes the destruction, so the post meets an observer that no longer exists.
    Step();
    Logged().Clear();
    // Posting without a sender is allowed. This post also clears out the dead observer, which is
    // why the count is 0 afterwards.
    Bus().PostNotification(nullptr, "Ping");
    EXPECT_FALSE(Logged().Contains("Notify list not found"));
    // The name stays known even with no observers left, so further posts do not log it as not
    // found. RemoveObserver behaves differently and drops the entry.
    EXPECT_TRUE(Bus().HasEntry("Ping"));
    EXPECT_EQ(Bus().ObserverCount("Ping"), 0u);
}

TEST_F(NotificationCenterTest, RemoveObserver_DropsTheEntryWithItsLastObserver) {
    auto* a = MakeListener("A");
    auto* b = MakeListener("B");
    Bus().AddObserver(a, "Ping");
    Bus().AddObserver(b, "Ping");
    // One observer remains, so the entry stays and the post below reaches only b.
    Bus().RemoveObserver(a, "Ping");
    Bus().PostNotification(nullptr, "Ping");
    EXPECT_EQ(a->withNote, 0);
    EXPECT_EQ(b->withNote, 1);
    Bus().RemoveObserver(b, "Ping");
    // Removing under a name that was never registered must leave the bus as it is.
    Bus().RemoveObserver(b, "Unknown");  // nothing to remove
    EXPECT_FALSE(Bus().HasEntry("Ping"));
}

TEST_F(NotificationCenterTest, HandlerChangingTheList_DoesNotDisturbTheRunningPost) {
    auto* first = MakeListener("First");
    auto* second = MakeListener("Second");
    auto* late = MakeListener("Late");
    Bus().AddObserver(first, "Pong");
    Bus().AddObserver(second, "Pong");
    // The first handler removes one observer and adds another while the post is still going
    // through the list.
    first->onPlain = [&] {
        Bus().RemoveObserver(second, "Pong");
        Bus().AddObserver(late, "Pong");
    };
    // The post works on the list as it stood at its start: second is still called and late is not.
    // The changes count from the next post on, where second stays at 1 and late reaches 1.
    Bus().PostNotification(nullptr, "Pong");
    EXPECT_EQ(first->plain, 1);
    EXPECT_EQ(second->plain, 1);  // was in the list when the post began
    EXPECT_EQ(late->plain, 0);
    // Without this the second post would run the same changes again.
    first->onPlain = nullptr;
    Bus().PostNotification(nullptr, "Pong");
    EXPECT_EQ(second->plain, 1);
    EXPECT_EQ(late->plain, 1);
}

TEST_F(NotificationCenterTest, SceneChange_GivesAFreshEmptyBus) {
    LoadScene("ingame");
    auto* observer = MakeListener();
    NotificationCenter::DefaultCenter()->AddObserver(observer, "Ping");
    // The bus belongs to its scene and goes with it, along with its registrations. Observers that
    // live on must register again after a load.
    LoadScene("Garage");
    NotificationCenter* fresh = NotificationCenter::DefaultCenter();
    EXPECT_FALSE(fresh->HasEntry("Ping"));
    EXPECT_EQ(fresh->gameObject->GetScene()->Name(), "Garage");
}

}  // namespace
