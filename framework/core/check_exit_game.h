#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The back key (Escape) opens the exit dialog from its template, once at a time, except in the
// loading scene and while a more-games page is showing.
class CheckExitGame : public engine::Behaviour {
    ENGINE_COMPONENT(CheckExitGame, engine::Behaviour)
public:
    bool showAdaBeforeDialog = true;
    engine::Ref<engine::GameObject> exitGameTemplate;
    engine::Ref<engine::GameObject> exitGameInstance;  // the open dialog; gone once it closes itself

    void Update() override;

private:
    bool reportedMissingTemplate_ = false;
};
