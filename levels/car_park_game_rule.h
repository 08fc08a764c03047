#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/data/level_data_record.h"
#include "framework/data/mode_data_record.h"
#include "levels/rule/game_event.h"
#include "levels/rule/in_game_mission.h"
#include "levels/rule/mission_arrow.h"
#include "levels/ui/car_park_ui_ctrl.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/level_rule_link.h"

class EasyTrafficSystem;
class SkyRoads;
class VehicleMachineCtrl;

// The level rule: one per level scene, reached by every level component through `single`. It
// loads the level's content, counts the level time, plays the level music, keeps the guide arrow
// on the nearest target, and decides how the run ends: win with stars and money, time-out, crash,
// leaving the play area, pause and the scene buttons, and the crane free mode's endless task loop.
//
// Index: car_park_game_rule.cpp holds the set-up and the running state (Awake, Start, Update,
// music, arrow, tip, vehicle switch); car_park_game_rule_outcomes.cpp the outcomes (win, fail,
// pause, scene buttons, free-mode tasks).
class CarParkGameRule : public engine::Behaviour, public LevelRuleLink {
    ENGINE_COMPONENT(CarParkGameRule, engine::Behaviour)
public:
    enum class GameState { starting = 0, running = 1, pause = 2, stop = 3 };
    enum class FailState { TimeOut = 0, Crashed = 1 };

    // The rule of the current scene, set at its creation.
    static inline engine::Ref<CarParkGameRule> single;
    // Raised once per run at start, and at every OnGameEnd.
    static inline GameEvent OnGameStarted;
    static inline GameEvent OnGameEnded;

    // Set in the scene.
    engine::Ref<SmoothFollow> followCamera;
    engine::Ref<EasyTrafficSystem> trafficSystem;
    engine::Ref<SkyRoads> skyRoads;
    engine::Ref<InGameMission> ingameMission;
    engine::Ref<MissionArrow> arrow;
    engine::Ref<CarParkUICtrl> uiCtrl;
    // The radio's clip names in the playlist "InGame".
    std::vector<std::string> MusicList;
    // A test level whose content sits in the scene: nothing is loaded and the clock does not run down.
    bool EditorLevel = false;

    // State.
    float time = 1000;
    bool decreaseTime = true;
    bool isFail = false;
    bool isCompleted = false;
    bool arrowLookOther = false;
    int nowMuiscIndex = 0;
    GameState gameState = GameState::running;
    FailState failState = FailState::Crashed;
    std::shared_ptr<LevelDataRecord> levelData;
    std::shared_ptr<ModeDataRecord> modeData;
    engine::Ref<engine::GameObject> levelRoot;
    int number = 0;
    std::vector<int> levelConnectInfo_TruckStart;
    std::vector<int> levelConnectInfo_CraneStart;
    int freemodeReward = 1000;

    // Running state.
    void OnGameStart();
    void OnGameEnd();
    void PlayMusic();
    std::string PlayNextMuisc() override;
    void FreashLookTarget();
    void ChangeToLookMain();
    void ChangeToLookOther();
    void ChangeBackCameraAngle45();
    void ChangeBackCameraAngle0();
    void ShowLevelTip();
    void OnTipButtonClick();
    void DelayHideTip();
    void ChangeVehicle();
    void ShowADs();
    void CompleteInGameMission(int index);
    void FailInGameMission(int index);

    // Outcomes.
    void MissionComplete();
    void ShowWinUI();
    void ShowWinUI_CraneMode();
    std::shared_ptr<LevelDataRecord> SetNextLevelUnlock();
    bool CheckCanShowSkipButton();
    void OutSide();
    void CarDead() override;
    void DeadAndSetCameraFix();
    void ShowOutSideOver();
    void ShowFail();
    void ShowPause();
    void HidePause();
    void OnNextLevel();
    // Preference: the key of a locked map whose unlock offer the garage opens on arrival (NEXT
    // from the last level before that map).
    static constexpr const char* kMapOfferKey = "NextLevelMapOffer";
    void OnReset();
    void OnMenu();
    void OnGarage();
    void OnModeSelect();
    void StorePosition();
    void OnResetPosition();
    void FreshTask();
    void DelayFreshTask();
    void FadeOver();
    std::string GetNextConnectedLevel(bool isTruckStart);
    // Authoring: fills the two story-level lists from the templates "Level/STORYLINE/Level" 11 to 40.
    void CollectLevelConnectInfo();

    // Star thresholds are whole seconds, halves to the even neighbour.
    static int RoundThreshold(float seconds);

    SmoothFollow* RuleFollowCamera() const override { return followCamera.Get(); }
    int AddGameEndedHandler(const engine::Object* owner, std::function<void()> handler) override {
        return OnGameEnded.Add(owner, std::move(handler));
    }
    void RemoveGameEndedHandler(int token) override { OnGameEnded.Remove(token); }
    bool IsRunning() const override { return gameState == GameState::running; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr const char* kStoryLevelPath = "Level/STORYLINE/";

    // Calls a step of the rule after `seconds` of real time, unless the rule is gone by then.
    void AfterRealSeconds(float seconds, void (CarParkGameRule::*step)());
    void LeaveTo(const std::string& scene);
    std::string OwnSceneName() const;
    static engine::GameObject* CurrentVehicleObject();
    bool IsCraneFreeMode() const;
    // The record of the mode's next level, or none when the mode has no further level.
    std::shared_ptr<LevelDataRecord> NextLevelRecord() const;
    std::string ModeKey() const;
    // Loads a content template as the level root; a missing one is logged and nothing is loaded.
    void LoadLevelRoot(const std::string& path);
    void BeginTimeOut();
    void ChangeSceneTo(const std::string& scene);
    // One log line saying how the run ended, with the level's key when there is one.
    void LogRunEnd(const std::string& how) const;

    // The rule answers the first "MissionComplete" of a run (of a task in the free mode) only.
    bool missionArmed_ = true;
    // A failure (time-out, crash, play area) has begun; a later win is not paid.
    bool failing_ = false;
};
