#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Shows and hides the level and map panel with the tweens "levelsesee" and remembers whether it
// is shown; the garage's play shows it, the back button hides it.
class LevelAndScenePanelControl : public engine::Behaviour {
    ENGINE_COMPONENT(LevelAndScenePanelControl, engine::Behaviour)
public:
    static constexpr const char* kTweenId = "levelsesee";

    // The registered controller; none before one has started.
    static LevelAndScenePanelControl* instance() { return _instance.Get(); }
    static inline engine::Ref<LevelAndScenePanelControl> _instance;

    bool isShow = false;

    void Show();
    void Hide();
    // Forgets the shown state without animating.
    void SetHide() { isShow = false; }

    void Start() override;
};
