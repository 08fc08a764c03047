#pragma once
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "levels/ui/mode_in_game_ui.h"

// What the endless-run displays share (plane, small car, construction crane, forklift): the clock
// refreshed once a second of game time while the level runs, the pause panel, and the fail panel
// opened once with the run's counts.
class RingRunInGameUI : public ModeInGameUI {
    ENGINE_COMPONENT(RingRunInGameUI, ModeInGameUI)
public:
    engine::Ref<engine::Text> remainTime;
    bool isShowFail = false;

    void OpenPause() override;
    void ClosePause() override;
    void OpenFail() override;
    // Posts "FreashCtrl" so the driving controls re-apply their layout.
    void FreashCtrl();
    virtual void FreshTimeShow();
    virtual void FreshFailInfo() {}

    void Start() override;

protected:
    // Real seconds the closed pause panel stays up for its hide tween.
    virtual float PauseCloseSeconds() const { return 1; }

private:
    engine::Routine FreshTimeUpdate();
    engine::Routine DeactivatePauseLater(int closeRequest);
    int pauseRequest_ = 0;
};
