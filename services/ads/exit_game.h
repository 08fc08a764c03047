#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "services/ads/sdk_manager.h"

// The exit dialog opened by the back key (CheckExitGame). Each button counts its tap; the dialog
// closes by destroying its own object, which is how CheckExitGame knows it is gone.
class ExitGame : public engine::Behaviour {
    ENGINE_COMPONENT(ExitGame, engine::Behaviour)
public:
    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    // Counts menu name + " " + buttonType + " tap times {0}".
    void LogButtonClickEvent(const std::string& buttonType);
    // Quits the game.
    void Yes();
    // Asks the application to quit and says so in the log.
    static void QuitGame();
    static constexpr const char* kQuitLogLine = "ExitGame: the player chose to quit; the game closes";
    // Closes the dialog.
    void No();
    // Opens the more-games page (or the publisher's page) and closes the dialog.
    void ShowMoreGame();

    void Start() override;
};
