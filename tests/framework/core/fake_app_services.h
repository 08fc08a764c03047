/*
 * Gives framework tests a recording implementation of AppServices and a scope object that installs
 * it. A test creates a ScopedFakeServices, sets the outcome and the flags through it, runs
 * framework code and then reads the counters and lists that code has filled. The records only
 * grow, so a test that runs several rounds with one fake sees the sum of them.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "framework/core/app_services.h"

namespace testing_support {

// Stands in for the services library in framework tests: records every call and lets the test
// decide how the more-games list page ends.
class FakeAppServices : public AppServices {
public:
    // FailAtOnce calls the fail callback before the show call returns; Hold keeps both callbacks
    // until the test runs one.
    enum class ListOutcome { FailAtOnce, Hold };
    struct Interstitial {
        bool ignoreMoreGameList;
        std::string menuAnalyticsName;
        bool allowUseRewardAdForInterstitial;
    };

    ListOutcome listOutcome = ListOutcome::FailAtOnce;
    int bringUps = 0;
    int listInits = 0;
    int listShows = 0;
    bool showingList = false;
    bool showingMoreGames = false;
    std::vector<Interstitial> interstitials;
    std::vector<std::string> events;
    std::vector<double> eventTimes;  // real time of each event
    // Filled only under Hold. The fake never calls or clears these itself, and a second show call
    // replaces the pair.
    std::function<void()> pendingSuccess;
    std::function<void()> pendingFail;

    void BringUpAdvertising() override { ++bringUps; }
    void ShowInterstitialAdByCheckAllAdTypes(bool ignore, const std::string& name, bool allowReward) override {
        interstitials.push_back({ignore, name, allowReward});
    }
    void LogEventCount(const std::string& eventName) override {
        // Both lists are extended together, so an event and its time share the same index.
        events.push_back(eventName);
        eventTimes.push_back(engine::Time::realtimeSinceStartup);
    }
    void InitMoreGamesListWithCheckTimeout() override { ++listInits; }
    void ShowMoreGamesListAndCheckAfterTimeout(std::function<void()> success, std::function<void()> fail) override {
        ++listShows;
        if (listOutcome == ListOutcome::FailAtOnce) {
            // The callback runs inside the caller's own call, so the caller must be ready for it
            // before asking for the list.
            if (fail) fail();
            return;
        }
        pendingSuccess = std::move(success);
        pendingFail = std::move(fail);
    }
    bool InShowingPromotMoregameList() override { return showingList; }
    bool InShowingPromotMoregames() override { return showingMoreGames; }
};

// Registers a fake for the life of a test and puts the offline stand-in back afterwards.
class ScopedFakeServices {
public:
    ScopedFakeServices() {
        auto owned = std::make_unique<FakeAppServices>();
        // The plain pointer has to be taken before the move, which leaves owned empty. It does not
        // own the fake and is valid only while the registration keeps it alive.
        fake_ = owned.get();
        AppServices::Register(std::move(owned));
    }
    ~ScopedFakeServices() { AppServices::Register(nullptr); }
    // A copy would unregister the fake in its own destructor while the first object is still using
    // it.
    ScopedFakeServices(const ScopedFakeServices&) = delete;
    ScopedFakeServices& operator=(const ScopedFakeServices&) = delete;
    FakeAppServices* operator->() const { return fake_; }
    FakeAppServices& operator*() const { return *fake_; }

private:
    FakeAppServices* fake_;
};

}  // namespace testing_support
