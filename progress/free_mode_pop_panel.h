#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/ads/sdk_component.h"

// Content of the title's free-mode pop-up (tween "FreeModePanel"): shows the locked or open look.
class FreeModePopPanel : public SDKComponent {
    ENGINE_COMPONENT(FreeModePopPanel, SDKComponent)
public:
    static constexpr const char* kTweenName = "FreeModePanel";

    engine::Ref<engine::GameObject> LockFreemodeImage;
    engine::Ref<engine::GameObject> nomalFreemodeImage;

    void CheckFreeModeIsUnlock();
    void FreshStarNumber() {}
    void HideFreePanel();

    void Awake() override;
    void Start() override;
};
