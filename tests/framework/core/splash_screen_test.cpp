// The start-up sequence: logo timing, the held next scene, first and later starts, the list page
// and the interstitial request.
#include "framework/core/splash_screen.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "tests/framework/core/fake_app_services.h"
#include "tests/support/scene_fixture.h"

namespace {

// The frame length for timed runs. Events land on frame boundaries, so the tolerances below are
// written as multiples of it.
constexpr double kFrame = 1.0 / 60.0;

class SplashScreenTest : public testing_support::SceneFixture {
protected:
    // A splash over a canvas with a hidden logo template; configured before it is switched on.
    SplashScreen* MakeSplash(int logos, const std::function<void(SplashScreen&)>& configure = {}) {
        canvas = Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* logo = Create("Logo");
        // The template sits under the canvas and stays inactive, which is how LogoCopies tells it
        // apart from the copies.
        logo->transform->SetParent(canvas->transform);
        logo->SetActive(false);
        logo->AddComponent<engine::Image>();
        auto* object = Create("SplashScreen");
        object->SetActive(false);
        auto* splash = object->AddComponent<SplashScreen>();
        splash->splashImage = logo->GetComponent<engine::Image>();
        // Each entry keeps its default timings unless configure changes them, and the expected
        // times in the tests rest on those defaults.
        splash->splashAnims.resize(static_cast<size_t>(logos));
        if (configure) configure(*splash);
        object->SetActive(true);
        return splash;
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->Name(); }
    // Steps until `scene` is active; the real time it became so, or -1.
    double StepUntilActive(const std::string& scene, double maxSeconds) {
        // The limit is a point on the real-time clock, not a duration counted from this call.
        while (engine::Time::realtimeSinceStartup < maxSeconds) {
            Step(1, kFrame);
            if (ActiveScene() == scene) return engine::Time::realtimeSinceStartup;
        }
        // A timeout gives -1, which fails the lower bound that each caller checks, so it cannot
        // pass for an early arrival.
        return -1;
    }
    // Collects the active children of the canvas. A logo that has faded out is still counted,
    // because only its alpha drops while its object stays active.
    std::vector<engine::Image*> LogoCopies() {
        std::vector<engine::Image*> copies;
        for (engine::Transform* child : canvas->transform->Children())
            if (child->gameObject->ActiveSelf()) copies.push_back(child->gameObject->GetComponent<engine::Image>());
        return copies;
    }

    // As a fixture member this is constructed before SetUp and any test body, so the fakes are in
    // place before the first splash asks for a service.
    testing_support::ScopedFakeServices services;
    engine::GameObject* canvas = nullptr;
};

TEST_F(SplashScreenTest, Creation_BringsUpTheServicesStartsTheListWaitAndTheLogos) {
    // At creation, not a frame later: the first frame already shows the first logo fading in.
    auto* splash = MakeSplash(2);
    // No frame has been stepped yet, so these calls and the copies must come from switching the
    // object on.
    EXPECT_EQ(services->listInits, 1);
    EXPECT_EQ(services->bringUps, 1);
    EXPECT_EQ(LogoCopies().size(), 2u);
    EXPECT_FALSE(splash->hasFinishLogo);
}

// The cases stand on both sides of the limit: one logo still waits 1 second, two logos wait only
// 0.1.
TEST_F(SplashScreenTest, LoadScene_RunsAfterOneSecondBelowTwoLogosElseAfterATenth) {
    struct Case {
        int logos;
        double delaySeconds;
    };
    for (Case c : {Case{0, 1.0}, Case{1, 1.0}, Case{2, 0.1}, Case{3, 0.1}}) {
        // Each case gets a new world, while the fake services live as long as the fixture; their
        // records are cleared so that the first event belongs to this case. The recorded time is
        // compared with the bare delay, so the clock has to start over too.
        MakeWorld(testing_support::SourceDir() + "/content");
        services->events.clear();
        services->eventTimes.clear();
        MakeSplash(c.logos);
        while (services->events.empty() && engine::Time::realtimeSinceStartup < 2) Step(1, kFrame);
        // The loop also ends at 2 seconds without an event, so the count is checked before the
        // first entry is read.
        ASSERT_EQ(services->events.size(), 1u) << c.logos;
        EXPECT_EQ(services->events[0], "splashscreen display times {0}");
        // One and a half frames are 0.025 s, enough for the delay to end between two frames yet
        // far too little to confuse 0.1 with 1.0.
        EXPECT_NEAR(services->eventTimes[0], c.delaySeconds, 1.5 * kFrame) << c.logos;
    }
}

TEST_F(SplashScreenTest, TwoDefaultLogos_HoldTheLoadedSceneUntilTheyEnd) {
    MakeSplash(2);
    // At 0.3 s the 0.1 s load delay is over but the logos are not, so the start is already
    // recorded while the splash scene is still active.
    StepSeconds(0.3);
    EXPECT_EQ(engine::Prefs::GetInt("hasStartUpBefore"), 1);  // written once the load has started
    EXPECT_EQ(ActiveScene(), "Untitled");
    double coverAt = StepUntilActive("Cover", 4);
    // The first logo takes 1.5 s with its fade-out and the last takes 1.0 s without one, which
    // makes 2.5. The small margin absorbs rounding in the summed frame times.
    EXPECT_GE(coverAt, 2.5 - 1e-6);
    EXPECT_LT(coverAt, 2.5 + 3 * kFrame);
    EXPECT_EQ(services->listShows, 0);  // never on the very first start
    EXPECT_TRUE(services->interstitials.empty());
}

TEST_F(SplashScreenTest, NoLogos_EndTheLogoPhaseAtOnce) {
    auto* splash = MakeSplash(0);
    Step();
    // With nothing to show, the logo phase is over after one frame. The scene still waits for the
    // 1 second load delay, which sets the bounds below.
    EXPECT_TRUE(splash->hasFinishLogo);
    double coverAt = StepUntilActive("Cover", 3);
    EXPECT_GE(coverAt, 1.0 - 1e-6);
    EXPECT_LT(coverAt, 1.0 + 4 * kFrame);
}

TEST_F(SplashScreenTest, Logos_FadeOutExceptTheLastAndThoseWithoutHideTime) {
    // A first scene that cannot load keeps the splash on screen for inspection.
    auto* splash = MakeSplash(3, [](SplashScreen& s) {
        s.firstStartUpScene = "NoSuchScene";
        // Without hide time this logo lasts 1.0 s instead of 1.5 and keeps its full alpha.
        s.splashAnims[1].hideDuration = 0;
        s.splashAnims[2].useScale = true;
    });
    // The logos end at 3.5 s, so the two checks at 3.4 and 3.6 enclose that moment.
    StepSeconds(3.4);
    EXPECT_FALSE(splash->hasFinishLogo);  // 1.5 + 1.0 + 1.0 seconds
    StepSeconds(0.2);
    EXPECT_TRUE(splash->hasFinishLogo);
    auto copies = LogoCopies();
    ASSERT_EQ(copies.size(), 3u);
    // Only the first logo fades out: the second has no hide time, and the last stays visible until
    // the next scene takes over.
    EXPECT_FLOAT_EQ(copies[0]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(copies[1]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(copies[2]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(copies[2]->color.r, 1.0f);
    // The logo with useScale ends at 1.1 times its size, while the first one, which lacks the
    // flag, stays at 1.0.
    EXPECT_NEAR(copies[2]->transform->LocalScale().x, 1.1f, 1e-4);
    EXPECT_NEAR(copies[0]->transform->LocalScale().x, 1.0f, 1e-6);
    EXPECT_EQ(ActiveScene(), "Untitled");
}

// Both a first scene and the ad are asked for. The direct entry wins: the ad is dropped with a log
// line, and the list page is never shown.
TEST_F(SplashScreenTest, FirstStartWithFirstScene_OpensItWithoutListOrAdAndSaysSo) {
    MakeSplash(2, [](SplashScreen& s) {
        s.firstStartUpScene = "Garage";
        s.showSplashLoadingAd = true;
    });
    EXPECT_GT(StepUntilActive("Garage", 4), 0);
    EXPECT_TRUE(Logged().Contains("diable showSplashLoadingAd while directly enter Garage"));
    EXPECT_EQ(services->listShows, 0);
    EXPECT_TRUE(services->interstitials.empty());
}

TEST_F(SplashScreenTest, FirstStartWithoutFirstScene_AsksForTheAdAtTheTakeOver) {
    MakeSplash(2, [](SplashScreen& s) { s.showSplashLoadingAd = true; });
    EXPECT_GT(StepUntilActive("Cover", 4), 0);
    ASSERT_EQ(services->interstitials.size(), 1u);
    // On a first start no list page was tried, so the request leaves the list allowed; the later
    // start with a failed list sets this to true.
    EXPECT_FALSE(services->interstitials[0].ignoreMoreGameList);
    EXPECT_EQ(services->interstitials[0].menuAnalyticsName, "splashscreen");
    EXPECT_TRUE(services->interstitials[0].allowUseRewardAdForInterstitial);
}

TEST_F(SplashScreenTest, LaterStart_OpensBuildSceneOne_AndAFailedListAsksForTheAd) {
    // Stored before the splash exists, this makes the run a later start. The configured first
    // scene is then passed over and Cover opens instead of Garage.
    engine::Prefs::SetInt("hasStartUpBefore", 1);
    MakeSplash(2, [](SplashScreen& s) {
        s.firstStartUpScene = "Garage";
        s.showSplashLoadingAd = true;
    });
    EXPECT_GT(StepUntilActive("Cover", 4), 0);
    EXPECT_EQ(services->listShows, 1);
    ASSERT_EQ(services->interstitials.size(), 1u);
    EXPECT_TRUE(services->interstitials[0].ignoreMoreGameList);
}

TEST_F(SplashScreenTest, LaterStart_ShownList_HoldsTheSceneUntilItCloses) {
    engine::Prefs::SetInt("hasStartUpBefore", 1);
    // Hold leaves the list page open: the fake keeps the success callback, and the test decides
    // when it closes.
    services->listOutcome = testing_support::FakeAppServices::ListOutcome::Hold;
    MakeSplash(2);
    // Two logos need only 2.5 s, so after 6 s the list page is the only thing left that can hold
    // the scene.
    StepSeconds(6);
    EXPECT_EQ(ActiveScene(), "Untitled");
    ASSERT_TRUE(services->pendingSuccess);
    // Calling the stored callback stands for closing the list; the held scene becomes active
    // within the next frame.
    services->pendingSuccess();
    Step();
    EXPECT_EQ(ActiveScene(), "Cover");
    EXPECT_EQ(services->events.back(), "splashscreen house-ad page popup times {0}");
    EXPECT_TRUE(services->interstitials.empty());
}

TEST_F(SplashScreenTest, PreloadScene_IsLoadedBesideFirstAndDelaysTheNextLoad) {
    MakeSplash(0, [](SplashScreen& s) { s.preloadScene = "ingame"; });
    double coverAt = StepUntilActive("Cover", 5);
    EXPECT_TRUE(Logged().Contains("scene activated: ingame"));
    // Load at 1 s, progress checked again 1 s later, then the extra second.
    EXPECT_GE(coverAt, 3.0 - 1e-6);
    EXPECT_LT(coverAt, 3.0 + 4 * kFrame);
}

TEST_F(SplashScreenTest, MissingPreloadScene_IsSkipped) {
    MakeSplash(0, [](SplashScreen& s) { s.preloadScene = "NoSuchScene"; });
    double coverAt = StepUntilActive("Cover", 3);
    EXPECT_GT(coverAt, 0);
    // This is the same bound as without a preload, about 1.07 s. A missing scene must not cost the
    // two extra seconds that a real preload takes.
    EXPECT_LT(coverAt, 1.0 + 4 * kFrame);
}

TEST_F(SplashScreenTest, RealSplashScene_ReachesCoverAfterItsTwoLogos) {
    // Runs the scene from the content folder instead of MakeSplash, so the canvas member stays
    // null here and LogoCopies must not be called.
    LoadScene("Spalsh_CG");
    double coverAt = StepUntilActive("Cover", 4);
    EXPECT_GE(coverAt, 2.5 - 1e-6);
    EXPECT_LT(coverAt, 2.5 + 3 * kFrame);
    EXPECT_NE(engine::GameObject::Find("Main"), nullptr);  // the title scene made the data singleton
}

}  // namespace
