// Lifecycle order, destroyed handles, activation and destruction through stepped frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Shared by all Recorder instances and filled in call order, so one comparison checks which hooks
// ran and how they interleave across objects. It outlives a single test, which is why SetUp clears
// it.
std::vector<std::string> journal;

class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder, Behaviour)
public:
    std::string label = "r";
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

ENGINE_REGISTER(Recorder)
void Recorder::Reflect(TypeBuilder<Recorder>& t) { t.Field("label", &Recorder::label); }

class LifecycleTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        journal.clear();
    }
    // AddComponent runs Awake and OnEnable on an active object before the label can be set, so
    // both entries would carry the default "r". Clearing afterwards drops them, along with
    // whatever other objects had written so far.
    Recorder* Add(GameObject* go, const std::string& label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        journal.clear();
        return r;
    }
};

TEST_F(LifecycleTest, Lifecycle_FrameOrderOfOneComponent) {
    auto* go = Create("A");
    auto* r = go->AddComponent<Recorder>();
    r->label = "a";  // Awake and OnEnable ran with the default label
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    // A frame of 0.02 s is long enough for one FixedUpdate. The next test steps by 0.01 s, and its
    // last frame is expected to hold none.
    Step(1, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, Lifecycle_DisabledComponentStartsOnlyWhenEnabled) {
    auto* go = Create("A");
    auto* r = Add(go, "a");
    r->SetEnabled(false);
    // Two whole frames pass while the component is disabled, so Start stays pending. It is neither
    // run nor lost, and follows OnEnable in the first frame after enabling.
    Step(2, 0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    Step(1, 0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, Lifecycle_InactiveParentDefersAwakeUntilActivated) {
    auto* parent = Create("Parent");
    parent->SetActive(false);
    auto* child = Create("Child");
    // Parenting comes before AddComponent on purpose: the child is active by itself and only
    // becomes inactive through its parent. With the component added first, Awake would run at
    // once, under the label "r".
    child->transform->SetParent(parent->transform);
    child->AddComponent<Recorder>()->label = "c";
    EXPECT_TRUE(journal.empty());
    // No Step follows, so the hooks must run inside SetActive itself. They carry the label "c"
    // because Awake was held back until after the label was set.
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    // Deactivating the parent leaves the child's own flag alone. That flag is what lets the child
    // come back when the parent is activated again.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(LifecycleTest, Destroy_TakesEffectAtEndOfFrameAndHandlesCompareToNone) {
    auto* go = Create("Doomed");
    Add(go, "d");
    Ref<GameObject> handle(go);
    // A copy of the handle inside a container must turn null as well, while its neighbour for the
    // surviving object stays valid. Nothing assigns to either; the comparison itself has to notice
    // the destruction.
    std::vector<Ref<GameObject>> list{handle, Ref<GameObject>(Create("Other"))};
    Destroy(go);
    EXPECT_TRUE(handle != nullptr);  // still there until the frame ends
    Step();
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(list[0] == nullptr);
    EXPECT_FALSE(list[1] == nullptr);
    // Looking at the last entry alone allows for the Start and Update entries of the final frame,
    // which the doomed object still takes part in.
    EXPECT_EQ(journal.back(), "d.OnDestroy");
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, Destroy_WithDelayWaitsForScaledTime) {
    auto* go = Create("Later");
    Ref<GameObject> handle(go);
    Destroy(go, 1.0f);
    // The checks sit at 0.9 s and 1.1 s around the 1.0 s delay, so a rounding difference of one
    // frame cannot decide the result.
    StepSeconds(0.9);
    EXPECT_TRUE(handle != nullptr);
    StepSeconds(0.2);
    EXPECT_TRUE(handle == nullptr);
}

TEST_F(LifecycleTest, DestroyImmediate_ClearsChildrenAndComponentHandlesAtOnce) {
    auto* parent = Create("P");
    auto* child = Create("C");
    child->transform->SetParent(parent->transform);
    Ref<Recorder> rec(Add(child, "c"));
    DestroyImmediate(parent);
    EXPECT_TRUE(rec == nullptr);
    // Add emptied the journal and no frame has run since, so there is no Start: a component can go
    // from enabled to destroyed without ever starting.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    Step();  // freeing at the frame's end must not touch anything twice
}

TEST_F(LifecycleTest, SceneChange_DestroysOldObjectsButKeepsPersistentOnes) {
    MakeWorld(testing_support::SourceDir() + "/tests/engine/core/content");
    LoadScene("First");
    auto* keeper = Create("Keeper");
    Add(keeper, "k");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> firstObject(GameObject::Find("Alpha"));
    ASSERT_TRUE(firstObject != nullptr);
    // Drops the wake-up entries of both objects. Their Start calls are still pending and open the
    // expected list below, Alpha's first because it was there before Keeper.
    journal.clear();
    // This only requests the change. The switch comes at the end of the next Step, so the old
    // scene still gets a full frame, and Keeper gets no OnDisable, OnDestroy or second Awake.
    SceneManager::LoadScene("Second");
    Step();
    EXPECT_TRUE(firstObject == nullptr);
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
    ASSERT_NE(GameObject::Find("Beta"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Second");
    // The frame runs, then the old scene's objects go (OnDisable, OnDestroy) and the new one wakes.
    std::vector<std::string> expected{"alpha.Start",      "k.Start",         "alpha.Update",    "k.Update",
                                      "alpha.LateUpdate", "k.LateUpdate",    "alpha.OnDisable", "alpha.OnDestroy",
                                      "beta.Awake",       "beta.OnEnable"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(Logged().Contains("scene activated: Second"));
}

TEST_F(LifecycleTest, SceneLoad_MissingOrMalformedFileKeepsTheRunningScene) {
    MakeWorld(testing_support::SourceDir() + "/tests/engine/core/content");
    LoadScene("First");
    for (const char* name : {"NoSuchScene", "Broken"}) {
        // Both names run in the same world, so the log is emptied to make the count of one belong
        // to the current name.
        Logged().Clear();
        SceneManager::LoadScene(name);
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "First") << name;
        EXPECT_NE(GameObject::Find("Alpha"), nullptr) << name;
        EXPECT_EQ(Logged().Count("could not be loaded"), 1) << name;
    }
}

TEST_F(LifecycleTest, AsyncLoad_HoldsAtNinetyPercentUntilAllowed) {
    MakeWorld(testing_support::SourceDir() + "/tests/engine/core/content");
    LoadScene("First");
    auto op = SceneManager::LoadSceneAsync("Second");
    // Has to be set before the first Step, or the load could activate the scene as soon as it is
    // ready. Ten frames then give it time to reach 0.9 and show that it stays there.
    op->allowSceneActivation = false;
    Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "First");
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Second");
}

TEST_F(LifecycleTest, AsyncLoad_ReportsProgressOverSeveralFrames) {
    MakeWorld(testing_support::SourceDir() + "/tests/engine/core/content");
    auto op = SceneManager::LoadSceneAsync("Large");
    std::vector<float> seen;
    // The limit of 20 frames turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 20 && !op->isDone; ++i) {
        Step();
        seen.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    ASSERT_GE(seen.size(), 3u);
    // The second sample must lie strictly between 0 and 0.9. A load that did all its work in one
    // frame would jump past this range.
    EXPECT_GT(seen[1], 0.0f);
    EXPECT_LT(seen[1], 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Large");
}

// Per-world state (World::Extension): every new world starts with its own, also one made where a
// freed one stood; the objects freed with a world still see that world's state.
struct Tally {
    int count = 0;
};

class CountsWhenFreed : public Component {
public:
    // Starts at -1 so that a destructor that never ran cannot be mistaken for a count.
    static inline int seen = -1;
    ~CountsWhenFreed() override { seen = ++World::Current().Extension<Tally>().count; }
};

TEST_F(LifecycleTest, WorldState_IsEachWorldsOwnUntilItsObjectsAreFreed) {
    // Replacing the world several times makes it likely that a new one lands at a freed one's
    // address. Each round leaves 7 behind, so state looked up by address alone would show 7
    // instead of 0.
    for (int round = 0; round < 4; ++round) {
        MakeWorld(testing_support::SourceDir() + "/content");
        EXPECT_EQ(world_->Extension<Tally>().count, 0) << "world " << round;
        world_->Extension<Tally>().count = 7;
        EXPECT_EQ(world_->Extension<Tally>().count, 7);
    }
    Create("Counter")->AddComponent<CountsWhenFreed>();
    // Frees the world while the Counter object is still in it, so the destructor runs during
    // teardown. It must reach the old state, giving 7 + 1 = 8; a fresh Tally would give 1.
    world_.reset();
    EXPECT_EQ(CountsWhenFreed::seen, 8);
}

}  // namespace
