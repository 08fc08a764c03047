// The more-games button's attention animation: nothing plays while the list page is not ready,
// the not-ready object shows instead.
#include "services/ads/more_game_animation.h"

#include <gtest/gtest.h>

#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promot_more_games_list.h"
#include "tests/services/promotion/promotion_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

using MoreGameAnimationTest = testing_support::SceneFixture;

// No promoted games are set up here, so the list page has nothing to become ready with. "Has"
// keeps its state from creation and "No" is switched off by hand, so both visibility checks pass
// only if the component itself swaps the two objects.
TEST_F(MoreGameAnimationTest, ListPageNotReady_ShowsTheNoObjectAndPlaysNothing) {
    engine::GameObject* button = Create("MoreGames");
    auto* attention = button->AddComponent<MoreGameAnimation>();
    attention->hasObject = Create("Has");
    attention->noObject = Create("No");
    attention->noObject->SetActive(false);
    attention->timeDuration = 1;
    auto* animation = Create("Sequence")->AddComponent<UiAnimation>();
    // With the sequence's own start switched off, a doPlay that turned true could only have come
    // from the attention component. The three seconds stepped below cover about three periods of
    // one second, enough for an unwanted play to show.
    animation->aotoPlay = false;
    attention->buttonAnimation = animation;
    StepSeconds(3);
    EXPECT_FALSE(attention->hasObject->ActiveSelf());
    EXPECT_TRUE(attention->noObject->ActiveSelf());
    EXPECT_FALSE(attention->isPlaying);
    EXPECT_FALSE(animation->doPlay);
}

class MoreGameAnimationReadyTest : public promotion_test::PromotionFixture {};

TEST_F(MoreGameAnimationReadyTest, ReadyListPage_PlaysTheSequenceOncePerPeriod) {
    server.SetPromoted({promotion_test::IconGame("g1", "com.maker.one")});
    Lumora::LumoraManagers::Instance();
    ASSERT_TRUE(Pump([&] { return Lumora::LumoraManagers::Instance()->hasLoadPromotGameList(); }));
    // The order matters: the game list has to be loaded first, then the page gets its item root,
    // and only then is the button created, so it meets a page that can be ready.
    Lumora::PromotMoreGamesList::Instance()->rootItem = Create("ListItems");
    engine::GameObject* button = Create("MoreGames");
    auto* attention = button->AddComponent<MoreGameAnimation>();
    attention->hasObject = Create("Has");
    attention->noObject = Create("No");
    // The samples below fit a period counted from the end of a play. The first play ends at about
    // 0.5 s, the check at 1.6 s falls in the pause, the next play starts at about 2.5 s, and the
    // check at 2.8 s catches it before it ends near 3.0 s.
    attention->timeDuration = 2;
    attention->hasObject->SetActive(false);
    auto* animation = Create("Sequence")->AddComponent<UiAnimation>();
    animation->aotoPlay = false;
    attention->buttonAnimation = animation;
    ASSERT_TRUE(Pump([&] { return attention->hasObject->ActiveSelf(); }));
    EXPECT_FALSE(attention->noObject->ActiveSelf());
    EXPECT_TRUE(attention->isPlaying);  // the first call comes as soon as the page is ready
    PumpFor(0.6);                       // a looping sequence counts as ended after half a second
    EXPECT_FALSE(attention->isPlaying);
    PumpFor(1.0);
    EXPECT_FALSE(attention->isPlaying);  // waits its period
    PumpFor(1.2);
    EXPECT_TRUE(attention->isPlaying);
}

}  // namespace
