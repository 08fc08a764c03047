// Messages by method name: delivery to several components, upwards, broadcast, missing receivers.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Each handler counts its calls and keeps its last argument, so a test can tell a message that
// never arrived from one that arrived with the wrong value.
class Listener : public Behaviour {
    ENGINE_COMPONENT(Listener, Behaviour)
public:
    int calls = 0;
    int lastValue = 0;
    std::string lastText;
    void Hit() { ++calls; }
    void Take(int value) {
        ++calls;
        lastValue = value;
    }
    void Say(const std::string& text) {
        ++calls;
        lastText = text;
    }
};

// Registers no methods of its own. A message reaches it only if the lookup by name also goes
// through the base type's registration.
class OtherListener : public Listener {
    ENGINE_COMPONENT(OtherListener, Listener)
};

ENGINE_REGISTER(Listener)
void Listener::Reflect(TypeBuilder<Listener>& t) {
    // These strings are the names the messages below use, and the parameter type of each method
    // decides what its argument is converted to.
    t.Method("Hit", &Listener::Hit).Method("Take", &Listener::Take).Method("Say", &Listener::Say);
}
ENGINE_REGISTER(OtherListener)
void OtherListener::Reflect(TypeBuilder<OtherListener>&) {}

using MessageTest = testing_support::SceneFixture;

TEST_F(MessageTest, SendMessage_ReachesEveryComponentOfTheObjectWithItsArgument) {
    auto* go = Create();
    auto* a = go->AddComponent<Listener>();
    auto* b = go->AddComponent<OtherListener>();  // inherits the method
    go->SendMessage("Take", 7);
    EXPECT_EQ(a->lastValue, 7);
    EXPECT_EQ(b->lastValue, 7);
    go->SendMessage("Say", "hello");
    EXPECT_EQ(b->lastText, "hello");
    go->SendMessage("Take", 2.9f);  // numbers convert
    // 2.9f arrives as 2: the conversion to int cuts the fraction off and does not round to 3.
    EXPECT_EQ(a->lastValue, 2);
}

TEST_F(MessageTest, SendMessage_MissingReceiverIsLoggedOnlyWhenRequired) {
    auto* go = Create("Lonely");
    // The silent call goes first, so the empty log proves the option works. The same name is then
    // sent without it and must add exactly one entry.
    go->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(Logged().Entries().empty());
    go->SendMessage("Nobody");
    ASSERT_EQ(Logged().Entries().size(), 1u);
    EXPECT_NE(Logged().Entries()[0].message.find("Nobody"), std::string::npos);
    EXPECT_EQ(Logged().Entries()[0].context, "Lonely");
}

TEST_F(MessageTest, MissingReceiverAndMissingInvokeMethod_AreLoggedOncePerObjectNotEveryFrame) {
    auto* lonely = Create("Lonely");
    auto* other = Create("Other");
    for (int frame = 0; frame < 3; ++frame) {
        lonely->SendMessage("Nobody");
        other->BroadcastMessage("Nobody");
        Step();
    }
    // Three frames with two senders make six failed sends but two lines. Broadcasts are reported
    // with the same "SendMessage" text, so one search counts both.
    EXPECT_EQ(Logged().Count("SendMessage Nobody has no receiver"), 2) << "once for each object";

    auto* listener = Create("Caller")->AddComponent<Listener>();
    // With a delay and an interval of 0.01 s the call falls due repeatedly during the five frames,
    // yet the failure may be logged once.
    listener->InvokeRepeating("NoSuchMethod", 0.01f, 0.01f);
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(Logged().Count("Trying to Invoke method: NoSuchMethod couldn't be called."), 1);
}

TEST_F(MessageTest, UpwardsAndBroadcast_FollowTheHierarchyAndSkipInactiveObjects) {
    auto* root = Create("Root");
    auto* mid = Create("Mid");
    auto* leaf = Create("Leaf");
    auto* off = Create("Off");
    mid->transform->SetParent(root->transform);
    leaf->transform->SetParent(mid->transform);
    off->transform->SetParent(root->transform);
    auto* r = root->AddComponent<Listener>();
    auto* m = mid->AddComponent<Listener>();
    auto* l = leaf->AddComponent<Listener>();
    auto* o = off->AddComponent<Listener>();
    // Deactivated after its component was added, so the Listener exists and could count. Its zero
    // at the end means it was skipped, not that it was absent.
    off->SetActive(false);

    leaf->SendMessageUpwards("Hit");
    // The upward send includes the object it starts from, so the leaf counts one too. The counters
    // are not reset, and the broadcast brings these three to 2.
    EXPECT_EQ(std::make_tuple(r->calls, m->calls, l->calls), std::make_tuple(1, 1, 1));
    root->BroadcastMessage("Hit");
    EXPECT_EQ(std::make_tuple(r->calls, m->calls, l->calls, o->calls), std::make_tuple(2, 2, 2, 0));
}

}  // namespace
