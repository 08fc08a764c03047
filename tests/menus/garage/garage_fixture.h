#pragma once
// The garage scene from the real content, with the game data started afresh per test, and helpers
// to reach its pieces and to give the player money or a ready rewarded advertisement.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "framework/data/main.h"
#include "menus/garage/garage.h"
#include "services/ads/ad_network_manager.h"
#include "tests/support/simulated_ads.h"
#include "tests/support/game_data_scene_fixture.h"

namespace garage_testing {

class GarageFixture : public testing_support::GameDataSceneFixture {
protected:
    // Loads the garage and lets its delayed jump and first tweens run.
    Garage* OpenGarage() {
        LoadScene("Garage");
        StepSeconds(0.6);
        return Garage::single.Get();
    }
    std::shared_ptr<UserDataRecord> User() { return Main::Sington()->GetUserData(); }
    void SetMoney(int money) { User()->SetMoney(money); }
    int Money() { return User()->GetMoney(); }
    // Rewarded videos load and pay out after `seconds` of real time.
    void MakeAdsReady(float seconds = 0.5f) {
        AdNetworkManager::Instance();
        testing_support::ScriptAds({.rewardedVideoSeconds = seconds});
    }
    static bool Active(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->ActiveInHierarchy();
    }
};

}  // namespace garage_testing
