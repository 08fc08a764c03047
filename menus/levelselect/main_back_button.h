#pragma once
#include <string>

#include "catalogue/sr_scenes.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// The garage's back button: closes the top stacked screen first, then the level and map panel,
// and otherwise returns to the title scene.
class MainBackButton : public engine::Behaviour {
    ENGINE_COMPONENT(MainBackButton, engine::Behaviour)
public:
    engine::Ref<engine::Button> backButton;  // the button on the same object when not set
    std::string backSceneName = SRScenes::Cover().Name();

    void OnBackClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};
