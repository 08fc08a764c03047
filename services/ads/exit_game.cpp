/*
 * Counts the dialog's showing once in Start, then one tap per choice before acting on it. Yes goes
 * on to QuitGame; No and ShowMoreGame finish by destroying the dialog object. The counted names
 * share the prefix menuAnalyticsName, so changing that field renames all four events.
 */
#include "services/ads/exit_game.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "services/ads/more_game_button.h"
#include "services/analytics/analytics_event.h"

ENGINE_REGISTER(ExitGame)
void ExitGame::Reflect(engine::TypeBuilder<ExitGame>& t) {
    t.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
        .Field("dialogType", &ExitGame::dialogType)
        .Method("LogButtonClickEvent", &ExitGame::LogButtonClickEvent)
        .Method("Yes", &ExitGame::Yes)
        .Method("No", &ExitGame::No)
        .Method("ShowMoreGame", &ExitGame::ShowMoreGame);
}

void ExitGame::Start() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

// With the default menu name, "close" yields "exit page close tap times {0}"; the {0} is passed on
// unfilled.
void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Log::Info(kQuitLogLine);
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    engine::Destroy(gameObject);
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    // Opening comes before Destroy because the flag and the dialog type are read from this
    // component.
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    engine::Destroy(gameObject);
}
