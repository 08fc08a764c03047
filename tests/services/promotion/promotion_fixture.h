#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "tests/support/promotion_test_server.h"
#include "tests/support/scene_fixture.h"

namespace promotion_test {

constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kAppSecret = "fedcba9876543210fedcba9876543210";

// Runs routines for tests that call the server client directly.
class RoutineHost : public engine::Behaviour {
    ENGINE_COMPONENT(RoutineHost, engine::Behaviour)
};

// A fresh world with the loopback promotion server running and the game's settings pointed at it.
class PromotionFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override;
    // Steps frames while the network works, until `done` (false after the wall-clock limit).
    bool Pump(const std::function<bool()>& done, double wallSeconds = testing_support::kNetworkWaitCapSeconds);
    // Steps frames for `seconds` of stepped time, letting the network work between them.
    void PumpFor(double seconds);
    RoutineHost* Host();

    testing_support::PromotionTestServer server{kAppKey, kAppSecret};

private:
    RoutineHost* host_ = nullptr;
};

// A game with one icon (a small PNG) whose store address names `package`.
testing_support::PromotTestGame IconGame(const std::string& id, const std::string& package, bool interstitial = false);

}  // namespace promotion_test
