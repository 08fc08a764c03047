/*
 * Polls the back key and opens the exit dialog when nothing forbids it. Update is a chain of early
 * returns, and only a key press that passes all of them reaches the advertisement call and then
 * the dialog. The reference to the open dialog is also what blocks a second one.
 */
#include "framework/core/check_exit_game.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "framework/core/app_services.h"
#include "framework/sr_framework_names.h"

ENGINE_REGISTER(CheckExitGame)
void CheckExitGame::Reflect(engine::TypeBuilder<CheckExitGame>& t) {
    t.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGameTemplate", &CheckExitGame::exitGameTemplate)
        .Field("exitGameInstance", &CheckExitGame::exitGameInstance);
}

namespace {
// Read every frame: resolved once.
const engine::InputAxis kBackKey("Escape");
}  // namespace

void CheckExitGame::Update() {
    if (!exitGameTemplate) {
        // Once: the component checks every frame for as long as its object lives.
        if (!reportedMissingTemplate_) engine::Log::Error(gameObject->Name() + " --> Null ExitGame Prefab", gameObject);
        reportedMissingTemplate_ = true;
        return;
    }
    if (!engine::Input::GetButtonDown(kBackKey)) return;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Matches any scene whose name contains the loading name, not only an exact match.
    if (active && active->Name().find(SRFrameworkNames::Scenes::Loading) != std::string::npos) return;
    // The reference reads as empty once the dialog is destroyed, so the key works again without a
    // reset here.
    if (exitGameInstance) return;
    AppServices& services = AppServices::Get();
    if (services.InShowingPromotMoregames() || services.InShowingPromotMoregameList()) return;
    // Nothing here waits for an outcome: the dialog is made as soon as this call returns.
    if (showAdaBeforeDialog) services.ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    engine::GameObject* dialog = engine::Instantiate(exitGameTemplate.Get());
    if (!dialog) return;
    dialog->SetName("ExitGame");
    exitGameInstance = dialog;
}
