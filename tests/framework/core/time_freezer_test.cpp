// The time freezer: locks while enabled, by flags or by scene-name keywords.
#include "framework/core/time_freezer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/core/time_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

class TimeFreezerTest : public testing_support::SceneFixture {
protected:
    // A freezer made inactive, configured, then switched on.
    TimeFreezer* MakeFreezer(bool alwaysFreeze, bool alwaysUnFreeze, std::vector<std::string> keywords = {}) {
        auto* object = Create("Panel");
        // The freezer decides on its lock when it is enabled, so its flags and keywords must be
        // set while the object is inactive.
        object->SetActive(false);
        auto* freezer = object->AddComponent<TimeFreezer>();
        freezer->alwaysFreeze = alwaysFreeze;
        freezer->alwaysUnFreeze = alwaysUnFreeze;
        freezer->freezeTimeSceneKeywords = std::move(keywords);
        object->SetActive(true);
        return freezer;
    }
    // Instance makes the manager when there is none, so even reading the count can create it.
    int Locks() { return TimeManager::Instance()->lockTimeFreezeItemsCount(); }
};

TEST_F(TimeFreezerTest, AlwaysFreezeAndUnFreeze_LockWhileShown) {
    auto* freezer = MakeFreezer(true, true);
    // The lock counts at once, but the engine's scale follows only with the next frame, both when
    // freezing and when releasing.
    EXPECT_EQ(Locks(), 1);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    freezer->gameObject->SetActive(false);
    EXPECT_EQ(Locks(), 0);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TimeFreezerTest, FreezeWithoutUnFreezeInANonMatchingScene_KeepsTheLockUntilDestroyed) {
    LoadScene("Garage");
    // The scene name Garage does not contain the keyword, and the release flag is off, so
    // disabling the freezer has no ground to unlock.
    auto* freezer = MakeFreezer(true, false, {"ingame"});
    freezer->gameObject->SetActive(false);
    EXPECT_EQ(Locks(), 1);
    engine::Destroy(freezer->gameObject);
    // The object dies at the end of the first frame, and the manager drops the dead lock in its
    // clean-up on the second.
    Step(2);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(TimeFreezerTest, SceneKeywords_MatchCaseInsensitivelyAndEmptyMatchesAll) {
    LoadScene("ingame");
    struct Case {
        std::vector<std::string> keywords;
        bool matches;
    };
    // A keyword matches when it is part of the scene name in any letter case, and one match in the
    // list is enough: "inG" succeeds although "cover" fails. An empty keyword is part of every
    // name, whereas an empty list matches nothing.
    const Case cases[] = {
        {{"INGAME"}, true}, {{"Game"}, true}, {{"cover", "inG"}, true}, {{""}, true}, {{"Garage"}, false}, {{}, false},
    };
    for (const auto& c : cases) {
        auto* freezer = Create("Probe")->AddComponent<TimeFreezer>();
        freezer->freezeTimeSceneKeywords = c.keywords;
        EXPECT_EQ(freezer->CheckSceneKeywords(), c.matches) << (c.keywords.empty() ? "<none>" : c.keywords[0]);
    }
}

TEST_F(TimeFreezerTest, MatchingKeyword_FreezesAndUnfreezesWithoutFlags) {
    LoadScene("ingame");
    auto* freezer = MakeFreezer(false, false, {"game"});
    EXPECT_EQ(Locks(), 1);
    // Disabling only the component releases the lock just as deactivating the whole object does.
    freezer->SetEnabled(false);
    EXPECT_EQ(Locks(), 0);
}

// The lock belongs to the game object, not to the component, so two freezers on one panel share
// it. Disabling the first one unlocks time although the second is still enabled.
TEST_F(TimeFreezerTest, TwoFreezersOnOneObject_MakeOneLockThatTheFirstDisabledReleases) {
    auto* object = Create("Panel");
    object->SetActive(false);
    auto* a = object->AddComponent<TimeFreezer>();
    auto* b = object->AddComponent<TimeFreezer>();
    a->alwaysFreeze = b->alwaysFreeze = true;
    a->alwaysUnFreeze = b->alwaysUnFreeze = true;
    object->SetActive(true);
    EXPECT_EQ(Locks(), 1);
    a->SetEnabled(false);
    EXPECT_EQ(Locks(), 0);
}

}  // namespace
