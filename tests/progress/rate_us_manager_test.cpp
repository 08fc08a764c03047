// The stand-alone rate-us pop-up: fades in on game time and then pauses play; its answers close
// it, never for good.
#include "progress/rate_us_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/ref.h"
#include "framework/core/time_manager.h"
#include "progress/rate_us_singleton.h"
#include "engine/device/url_opener.h"
#include "tests/support/scene_fixture.h"

namespace {

// These tests open the rate-us pop-up through its singleton and follow it until it is destroyed.
// The pop-up fades in, sets the time scale to 0, and each answer restores it to 1 and closes the
// pop-up. The "never" answer is kept in Prefs under "NeverShow", which a later pop-up obeys by
// hiding and removing itself.
class RateUsTest : public testing_support::SceneFixture {
protected:
    RateUsManager* Open() {
        RateUsSingleton::GetSington()->ShowRateUs();
        return engine::FindObjectOfType<RateUsManager>();
    }
};

TEST_F(RateUsTest, Popup_FadesInThenPausesAndAnswersCloseIt) {
    struct Case {
        const char* name;
        bool never;
        bool opensStore;
    };
    for (Case c : {Case{"later", false, false}, Case{"yes", false, true}, Case{"never", true, false}}) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty store, so no saved answer carries over into the next.
        engine::Prefs::DeleteAll();
        RateUsManager* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(RateUsSingleton::GetSington()->gameObject->Name(), "RateUsSington");
        Open();  // one pop-up at a time
        EXPECT_EQ(engine::FindObjectsOfType<RateUsManager>().size(), 1u);
        engine::Ref<RateUsManager> alive(popup);
        Step();
        StepSeconds(0.25);
        // At 0.25 s the fade is under way; at 0.6 s in all it has to be complete.
        EXPECT_GT(popup->popupCanvasGroup->alpha, 0.2f);
        EXPECT_LT(popup->popupCanvasGroup->alpha, 0.8f);
        StepSeconds(0.35);
        EXPECT_FLOAT_EQ(popup->popupCanvasGroup->alpha, 1);
        EXPECT_EQ(TimeManager::GetScale(), 0) << "play pauses behind it";
        EXPECT_NE(popup->ANDROIDURL.find("details?id="), std::string::npos);

        engine::Button* answer = c.never ? popup->btnNever.Get() : c.opensStore ? popup->btnYes.Get() : popup->btnLater.Get();
        answer->Press();
        // The scale is checked without a step in between: the press itself resumes play, while the
        // object may take up to 1.2 s to go.
        EXPECT_EQ(TimeManager::GetScale(), 1);
        if (c.opensStore) {
            EXPECT_EQ(engine::UrlOpener::LastOpened(), popup->ANDROIDURL);
        }
        EXPECT_EQ(engine::Prefs::GetInt("NeverShow"), c.never ? 1 : 0);
        StepSeconds(1.2);
        EXPECT_EQ(alive, nullptr) << "closed";
    }
}

TEST_F(RateUsTest, Popup_AfterNeverClosesItselfWithoutAsking) {
    engine::Prefs::SetInt("NeverShow", 1);
    RateUsManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Ref<RateUsManager> alive(popup);
    // No step has run yet, so the group has to be hidden already when the pop-up is created, not a
    // frame later.
    EXPECT_FALSE(popup->popupCanvasGroup->gameObject->ActiveSelf());
    StepSeconds(1.2);
    EXPECT_EQ(alive, nullptr);
    EXPECT_EQ(TimeManager::GetScale(), 1);
}

}  // namespace
