// Events bound in content reach their targets by method name, skip (and log) targets that are
// gone, pass event values to bindings without an argument, and survive Instantiate.
#include "engine/ui/ui_event.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Events bound in a scene are driven by clicks and slider changes, and a receiver component
// records every call it gets. Bindings find its methods by the names registered in Reflect, so
// those strings have to match the content. UIEventTest loads the Bindings scene anew for each test
// and looks up the objects the tests share. The last two tests need no scene: they check listener
// order, removal, and changes made while an event is being invoked.
class BindingReceiver : public Behaviour {
    ENGINE_COMPONENT(BindingReceiver, Behaviour)
public:
    int hellos = 0;
    int total = 0;
    std::vector<bool> flags;
    std::vector<Slider*> sliders;
    std::vector<float> slid;
    std::vector<std::string> named;
    void Hello() { ++hellos; }
    void Add(int amount) { total += amount; }
    void Flag(bool value) { flags.push_back(value); }
    // Reads the slider's value during the call, which shows whether it was already updated when
    // the event fired. A null slider is recorded as -1.
    void Slid(Slider* slider) {
        sliders.push_back(slider);
        slid.push_back(slider ? slider->Value() : -1);
    }
    void Named(GameObject* object) { named.push_back(object ? object->Name() : "none"); }
};

ENGINE_REGISTER(BindingReceiver)
void BindingReceiver::Reflect(TypeBuilder<BindingReceiver>& t) {
    // A name not listed here cannot be reached from a binding; the call is skipped and logged.
    t.Method("Hello", &BindingReceiver::Hello)
        .Method("Add", &BindingReceiver::Add)
        .Method("Flag", &BindingReceiver::Flag)
        .Method("Slid", &BindingReceiver::Slid)
        .Method("Named", &BindingReceiver::Named);
}

class UIEventTest : public testing_support::UIFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; the world is then replaced by one that reads this test's
        // own content, and the scene is loaded into that.
        UIFixture::SetUp();
        MakeWorld(testing_support::SourceDir() + "/tests/engine/ui/content");
        LoadScene("Bindings");
        // The lookups are used straight away, so the scene must contain objects at these paths.
        button = GameObject::Find("Canvas/Button")->GetComponent<Button>();
        toggle = GameObject::Find("Canvas/Toggle")->GetComponent<Toggle>();
        receiver = GameObject::Find("Receiver")->GetComponent<BindingReceiver>();
        panel = GameObject::Find("Canvas/Panel");
    }
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    BindingReceiver* receiver = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(UIEventTest, ContentBinding_CallsTheTargetsMethodsByName) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(receiver, nullptr);
    // One of the four names a method that does not exist. The checks below show that it is logged
    // and does not keep the others from running.
    ASSERT_EQ(button->onClick.bindings.size(), 4u);
    EXPECT_TRUE(EventSystem::SimulateClick(button->gameObject));
    EXPECT_EQ(receiver->hellos, 1);
    // One click adds the binding's own argument, 5, to a total of 0.
    EXPECT_EQ(receiver->total, 5);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Logged().Contains("has no method NoSuchMethod"));
}

TEST_F(UIEventTest, ContentBinding_WithoutArgument_GetsTheEventValue) {
    ASSERT_NE(toggle, nullptr);
    EventSystem::SimulateClick(toggle->gameObject);
    EventSystem::SimulateClick(toggle->gameObject);
    // The toggle starts off, so two clicks pass true and then false, the event's own values.
    EXPECT_EQ(receiver->flags, (std::vector<bool>{true, false}));
}

TEST_F(UIEventTest, ContentBinding_WithAnObjectArgument_PassesThatObjectInsteadOfTheValue) {
    auto* slider = GameObject::Find("Canvas/Slider")->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(4);
    slider->SetValue(7.5f);
    EXPECT_EQ(receiver->sliders, (std::vector<Slider*>{slider, slider}));
    // The event's value is a float, but the binding passes its slider. The method reads 4 and 7.5
    // from it, so the value is stored before the event is invoked.
    EXPECT_EQ(receiver->slid, (std::vector<float>{4, 7.5f}));
    EXPECT_EQ(receiver->named, (std::vector<std::string>{"Knob", "Knob"})) << "a path below the id, as a reference";

    // A copy's binding hands over the copied slider, not the original.
    GameObject* copy = Instantiate(GameObject::Find("Canvas"));
    auto* copiedSlider = copy->transform->Find("Slider")->gameObject->GetComponent<Slider>();
    ASSERT_NE(copiedSlider, nullptr);
    copiedSlider->SetValue(2);
    EXPECT_EQ(receiver->sliders.back(), copiedSlider);
    EXPECT_EQ(receiver->slid.back(), 2);
}

TEST_F(UIEventTest, ContentBinding_ToADestroyedTarget_IsSkippedAndLogged) {
    int listened = 0;
    button->onClick.AddListener([&] { ++listened; });
    Destroy(receiver->gameObject);
    // Destroy takes effect during the step; clicking before it would still find the receiver.
    // `receiver` must not be used afterwards.
    Step();
    EventSystem::SimulateClick(button->gameObject);
    EXPECT_TRUE(Logged().Contains("the target of Hello is gone"));
    EXPECT_TRUE(Logged().Contains("the target of Add is gone"));
    // Bindings whose target still exists run as usual, and so do the listeners added in code.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(listened, 1);
}

TEST_F(UIEventTest, Instantiate_CopiesBindingsIntoTheCopyButNotCodeListeners) {
    int listened = 0;
    button->onClick.AddListener([&] { ++listened; });
    GameObject* copy = Instantiate(GameObject::Find("Canvas"));
    auto* copiedButton = copy->transform->Find("Button")->gameObject->GetComponent<Button>();
    GameObject* copiedPanel = copy->transform->Find("Panel")->gameObject;
    ASSERT_NE(copiedButton, nullptr);
    // Listeners added in code stay with the original, while the bindings are copied.
    EXPECT_EQ(copiedButton->onClick.ListenerCount(), 0);
    copiedButton->Press();
    // A target inside the copied tree is redirected to its copy, so the original panel stays
    // active.
    EXPECT_FALSE(copiedPanel->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
    // The receiver lies outside the copied tree: the copy still calls the original.
    EXPECT_EQ(receiver->hellos, 1);
    EXPECT_EQ(listened, 0);
}

TEST(UIEvent_Listeners, AddRemoveAndInvokeInOrder) {
    UIEventFloat event;
    std::vector<std::string> calls;
    // AddListener returns the id that RemoveListener needs later. The cast to int keeps the text
    // short, "a1" rather than "a1.000000".
    int first = event.AddListener([&](float v) { calls.push_back("a" + std::to_string(static_cast<int>(v))); });
    int second = event.AddListener([&](float v) { calls.push_back("b" + std::to_string(static_cast<int>(v))); });
    event.Invoke(1);
    event.RemoveListener(first);
    event.Invoke(2);
    event.RemoveListener(second);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(UIEvent_Listeners, ChangesDuringInvokeApplyFromTheNextInvoke) {
    UIEvent event;
    int late = 0;
    int own = 0;
    int self = 0;
    // The lambda reads `self` by reference because the id is known once AddListener has returned,
    // which is before the first Invoke.
    self = event.AddListener([&] {
        ++own;
        // The listener goes on running after removing itself and still uses its captures, so the
        // event has to keep it alive until the call ends.
        event.RemoveListener(self);
        // The inner lambda refers to the test's own `late`, so it stays valid after the outer one
        // is gone.
        event.AddListener([&] { ++late; });
    });
    event.Invoke();
    EXPECT_EQ(own, 1);
    // The listener added during the pass is not called in it. The second Invoke calls it and no
    // longer calls the removed one: own stays 1 and late becomes 1.
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(late, 1);
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(late, 1);
}

}  // namespace
