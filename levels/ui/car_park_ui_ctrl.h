#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/ui/mode_in_game_ui.h"

class MissionInfoUI;

// The in-level display router: keeps only the display of the current mode (mode n at index n - 1),
// forwards the level rule's pause, fail and win requests to it, and owns what all modes share: the
// centre info text, the black fade panel, the level tip and the side-task banner.
class CarParkUICtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CarParkUICtrl, engine::Behaviour)
public:
    engine::Ref<MissionInfoUI> missionInfoUI;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> blackPanel;
    bool isShowFail = false;
    engine::Ref<engine::GameObject> levelTipText;
    engine::Ref<engine::GameObject> TipButton;
    std::vector<engine::Ref<ModeInGameUI>> modeInGameUI;

    // The current mode number (Main::nowMode).
    int nowMode() const;
    // The display of the current mode, or none (with a log line) when it has none.
    ModeInGameUI* NowModeUI() const;

    // Posts "FreashCtrl" so the control layout switcher re-applies the stored layout.
    void FreashCtrl();
    void SetUIShow();
    void OpenPause();
    void ClosePause();
    // Opens the fail panel once per scene.
    void OpenFail();
    void OpenWin();
    void SetWinInfo(const std::string& starInfo, const std::string& timeInfo, const std::string& diamondInfo,
                    const std::string& goodsInfo, int starBonus, int timeBonus);
    void ShowInfo(const std::string& info);
    void ShowMissionInfo(const std::string& info, bool isSuccess);
    std::string GetTimeString(float time);
    // The black panel's fade is over: it is put away.
    void BlackPanelChangeOver();

    void Start() override;

private:
    // Index into modeInGameUI of the display to show, or -1 when there is none.
    int DisplayIndex() const;
    mutable bool warnedNoDisplay_ = false;
};
