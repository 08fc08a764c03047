#include "services/ads/exit_game.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "services/analytics/analytics_event.h"
#include "services/promotion/manager/lumora_managers.h"

ENGINE_REGISTER(ExitGame)
void ExitGame::Reflect(engine::TypeBuilder<ExitGame>& t) {
    t.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Method("OnExit", &ExitGame::OnExit)
        .Method("OnClose", &ExitGame::OnClose)
        .Method("OnMoreGames", &ExitGame::OnMoreGames);
}

void ExitGame::Awake() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void ExitGame::CountTap(const std::string& button) const {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + button + " tap times {0}");
}

void ExitGame::OnExit() {
    CountTap("exit");
    QuitGame();
}

void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Log::Info(kQuitLogLine);
}

void ExitGame::OnClose() {
    CountTap("close");
    engine::Destroy(gameObject);
}

void ExitGame::OnMoreGames() {
    CountTap("moregames");
    if (auto* promotion = Lumora::LumoraManagers::Instance()) promotion->ShowMoreGames();
    engine::Destroy(gameObject);
}
