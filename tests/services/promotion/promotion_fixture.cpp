/*
 * Gives the promotion tests a scene with a running loopback server, and ways to wait on network
 * work by stepping frames. The routine host is made on the first request and then reused, so the
 * routines of one test share one object.
 */
#include "tests/services/promotion/promotion_fixture.h"

#include "engine/core/reflection.h"
#include "engine/net/http_client.h"
#include "tests/support/https_test_server.h"

ENGINE_REGISTER_AS(promotion_test::RoutineHost, "PromotionTestRoutineHost")
void promotion_test::RoutineHost::Reflect(engine::TypeBuilder<RoutineHost>&) {}

namespace promotion_test {

void PromotionFixture::SetUp() {
    SceneFixture::SetUp();
    server.UseInSettings();
}

bool PromotionFixture::Pump(const std::function<bool()>& done, double wallSeconds) {
    return testing_support::PumpUntil(done, [this] { Step(); }, wallSeconds);
}

void PromotionFixture::PumpFor(double seconds) {
    // Rounded to whole frames at 60 a second: 0.5 s gives 30 frames, and 0.01 s gives int(0.6 +
    // 0.5) = 1.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        engine::HttpClient::Current().WaitForActivity(2);
        Step();
    }
}

RoutineHost* PromotionFixture::Host() {
    if (!host_) host_ = Create("Host")->AddComponent<RoutineHost>();
    return host_;
}

testing_support::PromotTestGame IconGame(const std::string& id, const std::string& package, bool interstitial) {
    testing_support::PromotTestGame game;
    game.id = id;
    game.name = "Game " + id;
    game.url = "https://play.google.com/store/apps/details?id=" + package;
    game.interstitial = interstitial;
    // The shade lies between 40 and 239, so it fits a byte. Within a run the same id gives the
    // same shade, but two ids can share one.
    auto shade = static_cast<unsigned char>(40 + (std::hash<std::string>{}(id) % 200));
    game.resources.push_back({"icon" + id, 0, "icon" + id + ".png", testing_support::MakePngBytes(shade, 90, 200)});
    return game;
}

}  // namespace promotion_test
