// The rate prompt's scheduling over won levels: when the question comes, how often, never again
// after the store page or the never choice, and the win display going on exactly once whatever
// happens. The question is answered through the message box's buttons.
#include "progress/rateme_level_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/message_box.h"
#include "progress/star_button.h"
#include "progress/star_handler.h"
#include "services/ads/sdk_manager.h"
#include "engine/core/settings.h"
#include "tests/support/scene_fixture.h"

namespace {

// Wins levels through the handler and counts in one callback how often the win display was let go
// on, then reads the open message box to see which question came. The saved preferences carry
// level lists and flags from one world to the next, so Restart separates what lasts from what
// counts per run. Each test wins its levels first, looks for the box second and answers last,
// because the answer helpers use the open box without checking that there is one.
const std::string kEnjoyQuestion = "Are you enjoying Missions ?";

class RatemeLevelHandlerTest : public testing_support::SceneFixture {
protected:
    // Looked up on every call, since Restart replaces the world and a pointer taken before it must
    // not be used afterwards.
    RatemeLevelHandler* Handler() { return RatemeLevelHandler::Instance(); }

    // Wins a level; the win display's continuation counts into `continued`.
    void Win(const std::string& id) {
        // The callback may run inside this call, when no question is due, or only after the box is
        // answered, so tests compare the count before and after the answer.
        Handler()->CompleteLevel(id, [this] { ++continued; });
        Step();
    }
    void WinDistinct(int from, int count) {
        // The ids run from `from` to `from + count - 1`: WinDistinct(4, 2) wins Level4 and Level5.
        // Ranges within a test must not overlap if each win is to count as new.
        for (int i = from; i < from + count; ++i) Win("CareerMode_Level" + std::to_string(i));
    }

    // The open box, or none; a box closing this frame counts as closed.
    MessageBox* OpenBox() {
        MessageBox* box = MessageBox::_instance.Get();
        // A box asked to be destroyed can still be reachable until the frame ends, so the request
        // is checked as well as the reference and the active flag.
        return box && !box->IsDestroyRequested() && box->gameObject->ActiveSelf() ? box : nullptr;
    }
    bool Asked() {
        MessageBox* box = OpenBox();
        return box && box->messageText && box->messageText->GetText() == kEnjoyQuestion;
    }
    void Press(const engine::Ref<engine::Button>& button) {
        // A failed assertion leaves only this helper, not the test that called it; it keeps the
        // next line from using an empty button.
        ASSERT_TRUE(button);
        button->Press();
        Step();
    }
    // Needs an open box: OpenBox gives null otherwise, and it is dereferenced here. Tests check
    // Asked or OpenBox beforehand where the question itself is in doubt.
    void AnswerNo() { Press(OpenBox()->noButton); }
    void AnswerYes() { Press(OpenBox()->yesButton); }
    engine::GameObject* StarPanelChild(const std::string& path) {
        engine::Transform* found = OpenBox()->starRoot->transform->Find(path);
        return found ? found->gameObject : nullptr;
    }
    // A new run of the application over the same saved preferences.
    void Restart() {
        // Preferences are left alone here; a test that wants a new install deletes them before
        // calling this.
        MakeWorld(testing_support::SourceDir() + "/content");
        Step();
    }

    // Restart does not reset this, so a test that restarts sees the total over both runs unless it
    // sets the count back itself.
    int continued = 0;
};

TEST_F(RatemeLevelHandlerTest, Question_NamesTheProductFromTheSettings) {
    struct BackToDefaults {
        // A destructor does the reset so that it also happens when an assertion leaves the test
        // early; otherwise the changed name would leak into later tests, whose expected texts say
        // Missions.
        ~BackToDefaults() { engine::Settings::Reset(); }
    } backToDefaults;
    engine::Settings::Set("app.productName", "Harbour Haulers");
    WinDistinct(1, 3);
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->messageText->GetText(), "Are you enjoying Harbour Haulers ?");
    AnswerYes();
    EXPECT_EQ(OpenBox()->rateText->GetText(),
              "Show your love by giving Harbour Haulers 5 stars! Or tell us what do you think.");
}

TEST_F(RatemeLevelHandlerTest, Instance_IsMadeOnceFromItsResourceAndKeptAcrossScenes) {
    // This accessor only looks and does not create, so it has to come before GetInstance for the
    // null to be seen.
    EXPECT_EQ(RatemeLevelHandler::UnSafeInstance(), nullptr);
    RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->gameObject->Name(), "RatemeLevelHandler");
    EXPECT_EQ(RatemeLevelHandler::Instance(), handler);
    EXPECT_TRUE(Logged().Contains("Rest Reteme Count Limit : 0"));
    LoadScene("Loading");
    Step();
    // The same pointer after a scene load shows that the handler's object outlives the scene it
    // was made in.
    EXPECT_EQ(RatemeLevelHandler::UnSafeInstance(), handler);
    EXPECT_TRUE(handler->sceneChangeFlagWhileDelay);
}

TEST_F(RatemeLevelHandlerTest, CompleteLevel_AsksAfterTheThirdDistinctLevelOnly) {
    Win("CareerMode_Level1");
    Win("CareerMode_Level2");
    Win("CareerMode_Level2");  // the same level again counts once
    EXPECT_FALSE(Asked());
    // Three wins, three continuations: the repeated Level2 is not recorded again but its win
    // display must still go on.
    EXPECT_EQ(continued, 3) << "without a question the win display goes on at once";
    EXPECT_EQ(engine::Prefs::GetString("Rateme_nowLevel"), "CareerMode_Level1,CareerMode_Level2");
    EXPECT_TRUE(Logged().Contains(" Already have target ID : CareerMode_Level2"));

    Win("CareerMode_Level3");
    EXPECT_TRUE(Asked());
    EXPECT_EQ(continued, 3) << "the win display waits for the answer";
    EXPECT_EQ(engine::Prefs::GetInt("Rateme_nowShowRateme"), 1);
    // When the question is asked, the previous list is brought level with the current one, so the
    // levels won up to here are not new ones for the next question.
    EXPECT_EQ(engine::Prefs::GetString("Rateme_preLevel"), engine::Prefs::GetString("Rateme_nowLevel"));
    EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 3);
}

TEST_F(RatemeLevelHandlerTest, EveryAnswer_ContinuesTheWinDisplayOnceAndClosesTheBox) {
    struct Case {
        const char* name;
        bool yesFirst;          // go on to the star panel
        const char* starChild;  // the control pressed on the star panel
        bool disablesRating;
    };
    const std::vector<Case> cases = {
        {"no", false, nullptr, false},
        {"star", true, "Stars/Star2", true},
        {"never", true, "NeverButton", true},
        {"maybe later", true, "MaybeLaterButton", false},
        {"close", true, "CloseButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleted before the restart, because a new handler reads the stored lists when it is
        // made; the other order would carry the levels of the last case into this one.
        engine::Prefs::DeleteAll();
        Restart();
        continued = 0;
        WinDistinct(1, 3);
        ASSERT_TRUE(Asked());
        if (!c.yesFirst) {
            AnswerNo();
        } else {
            AnswerYes();
            ASSERT_TRUE(OpenBox());
            EXPECT_TRUE(OpenBox()->starRoot->ActiveSelf());
            EXPECT_EQ(OpenBox()->rateText->GetText(),
                      "Show your love by giving Missions 5 stars! Or tell us what do you think.");
            EXPECT_EQ(continued, 2) << "the third win waits";
            engine::GameObject* control = StarPanelChild(c.starChild);
            ASSERT_NE(control, nullptr);
            // The stars react to a pointer click on their own component, while the other choices
            // are ordinary buttons, so the two kinds are pressed differently.
            if (auto* star = control->GetComponent<StarButton>()) {
                engine::PointerEventData click;
                star->OnPointerClick(click);
                Step();
            } else {
                Press(control->GetComponent<engine::Button>());
            }
        }
        EXPECT_EQ(continued, 3);
        EXPECT_EQ(OpenBox(), nullptr);
        EXPECT_EQ(SDKManager::IsRatemeDisabled(), c.disablesRating);
        // Further frames give a late second continuation, for instance from the box closing, the
        // chance to show up.
        Step(5);
        EXPECT_EQ(continued, 3) << "exactly once";
    }
}

TEST_F(RatemeLevelHandlerTest, AfterADeclinedQuestion_TheNextComesThreeNewLevelsLater) {
    WinDistinct(1, 3);
    ASSERT_TRUE(Asked());
    AnswerNo();
    // Levels 4 and 5 are only two new ones since the question at level 3; level 6 makes the third.
    WinDistinct(4, 2);
    EXPECT_FALSE(Asked());
    Win("CareerMode_Level6");
    EXPECT_TRUE(Asked());
    AnswerNo();
    EXPECT_EQ(continued, 6);
}

TEST_F(RatemeLevelHandlerTest, ShownCount_LimitsQuestionsPerRunAndStartsAgainAfterARestart) {
    for (int round = 0; round < 2; ++round) {
        // Round 0 wins levels 1 to 3 and round 1 levels 4 to 6, so each round brings exactly the
        // three new levels a question needs.
        WinDistinct(1 + 3 * round, 3);
        ASSERT_TRUE(Asked());
        AnswerNo();
    }
    WinDistinct(7, 3);
    EXPECT_FALSE(Asked()) << "a third question in the same run";
    // The limit already holds back the trigger, not just the box, so no question is left over for
    // a later scene load.
    EXPECT_FALSE(Handler()->canShowDialgoNow);
    EXPECT_EQ(continued, 9);

    Restart();
    // This call makes the handler in the new world, so it comes before the preference below is
    // read.
    ASSERT_NE(Handler(), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("Rateme_nowShowRateme"), 0);
    EXPECT_EQ(Handler()->nowLevelIds.size(), 9u) << "the level lists persist";
    WinDistinct(10, 3);
    EXPECT_TRUE(Asked());
}

TEST_F(RatemeLevelHandlerTest, NeverOrTheStorePage_EndsAllQuestionsAlsoAfterARestart) {
    WinDistinct(1, 3);
    ASSERT_TRUE(Asked());
    AnswerYes();
    Press(StarPanelChild("NeverButton")->GetComponent<engine::Button>());
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), 1);
    // Three new levels would normally bring the next question, so its absence comes from the
    // stored flag and not from too few wins.
    WinDistinct(4, 3);
    EXPECT_FALSE(Asked());
    Restart();
    WinDistinct(7, 6);
    EXPECT_FALSE(Asked());
    // 3 + 3 + 6 wins over both runs: with rating disabled, each win still lets its display go on.
    EXPECT_EQ(continued, 12);
}

TEST_F(RatemeLevelHandlerTest, SingleQuestion_YesOpensTheStorePage) {
    // With this off there is no star panel in between: the first box asks for the rating and Yes
    // leads straight to the store page.
    Handler()->hasTwoLevel = false;
    WinDistinct(1, 3);
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(OpenBox()->messageText->GetText(), "Would you like to rate us?");
    AnswerYes();
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_TRUE(SDKManager::IsRatemeDisabled());
}

TEST_F(RatemeLevelHandlerTest, QuestionAfterSceneLoad_ContinuesAtOnceAndAsksWhenTheNextSceneHasLoaded) {
    // With this off a win does not hold back its display; the due question is kept in
    // canShowDialgoNow until a scene has loaded.
    Handler()->onlyShowDiaglogAfterGameCompleteMenu = false;
    WinDistinct(1, 3);
    EXPECT_EQ(continued, 3);
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(Handler()->canShowDialgoNow);
    LoadScene("Loading");
    Step();
    EXPECT_TRUE(Asked());
    // Asking uses up the kept trigger, so a further scene load does not ask again for the same
    // levels.
    EXPECT_FALSE(Handler()->canShowDialgoNow);
    AnswerNo();
    EXPECT_EQ(continued, 3) << "nothing was waiting";
}

TEST_F(RatemeLevelHandlerTest, AlreadyRecordedLevel_DoesNotRecomputeTheTrigger) {
    WinDistinct(1, 3);
    AnswerNo();
    RatemeLevelHandler* handler = Handler();
    ASSERT_FALSE(handler->canShowDialgoNow);
    handler->canShowDialgoNow = true;  // as if an earlier check had left it so
    // Level2 is in the list already, so the call ends before the trigger is worked out and the
    // flag set by hand survives.
    handler->CompleteLevelWithoutDialog("CareerMode_Level2");
    EXPECT_TRUE(handler->canShowDialgoNow);
    // Level9 is new, so the trigger is worked out again: one new level since the question at three
    // is short of three, and the flag goes back to false.
    handler->CompleteLevelWithoutDialog("CareerMode_Level9");
    EXPECT_FALSE(handler->canShowDialgoNow);
}

TEST_F(RatemeLevelHandlerTest, ListText_JoinsAndSplitsAtCommas) {
    using H = RatemeLevelHandler;
    EXPECT_EQ(H::List2String({}), "");
    EXPECT_EQ(H::List2String({"a", "b"}), "a,b");
    // Empty text gives an empty list, not a list with one empty id; otherwise a new install would
    // count one played level.
    EXPECT_TRUE(H::String2Array("").empty());
    EXPECT_EQ(H::String2Array("a,b"), (std::vector<std::string>{"a", "b"}));
    // The empty piece before a leading comma is dropped, while those in the middle and at the end
    // are kept: "a,,b" gives three entries and "a," gives two.
    EXPECT_EQ(H::String2Array(",a"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(H::String2Array("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(H::String2Array("a,"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(H::PlayedLevelCount(), 0);
    // Written straight to the preferences to show that the count follows the stored text: one
    // comma, two ids.
    engine::Prefs::SetString("Rateme_nowLevel", "CareerMode_Level1,CareerMode_Level2");
    EXPECT_EQ(H::PlayedLevelCount(), 2);
}

TEST_F(RatemeLevelHandlerTest, ResetPlayerPrefs_ForgetsTheLevelsAndTheCount) {
    WinDistinct(1, 3);
    AnswerNo();
    Handler()->ResetPlayerPrefs();
    // The keys are gone altogether, not set to empty or zero, which HasKey can tell apart and a
    // plain read could not.
    EXPECT_FALSE(engine::Prefs::HasKey("Rateme_nowLevel"));
    EXPECT_FALSE(engine::Prefs::HasKey("Rateme_preLevel"));
    EXPECT_FALSE(engine::Prefs::HasKey("Rateme_nowShowRateme"));
}

}  // namespace
