#pragma once
#include <string>

#include "engine/core/behaviour.h"

// The exit dialog opened by the back key (CheckExitGame). Each button counts its tap; the dialog
// closes by destroying its own object, which is how CheckExitGame knows it is gone.
class ExitGame : public engine::Behaviour {
    ENGINE_COMPONENT(ExitGame, engine::Behaviour)
public:
    std::string menuAnalyticsName = "exit page";

    // Yes: quits the game.
    void OnExit();
    // Asks the application to quit and says so in the log.
    static void QuitGame();
    static constexpr const char* kQuitLogLine = "ExitGame: the player chose to quit; the game closes";
    // No: closes the dialog.
    void OnClose();
    // More games: opens the promotion's more-games window and closes the dialog.
    void OnMoreGames();

    void Awake() override;

private:
    void CountTap(const std::string& button) const;
};
