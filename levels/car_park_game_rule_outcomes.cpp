// How a level run ends: the win with its stars and money, the failures, pause, the scene buttons
// and the crane free mode's task loop. The run itself is in car_park_game_rule.cpp.
#include <cmath>

#include "engine/core/prefs.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/tween/tweens.h"
#include "framework/core/fade_effect.h"
#include "framework/core/loading.h"
#include "framework/core/time_manager.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/data/scene_data_record.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/widget_manager.h"
#include "levels/car_park_game_rule.h"
#include "levels/ex_data_text.h"
#include "levels/rule/level_connect_info.h"
#include "progress/freemode_panel_w.h"
#include "progress/rateme_level_handler.h"
#include "vehicles/axis_button.h"
#include "vehicles/user_vehicles.h"

// So 2.5 becomes 2 and 3.5 becomes 4; a star threshold of 20.5 s counts as 20.
int CarParkGameRule::RoundThreshold(float seconds) { return engine::Mathf::RoundToInt(seconds); }

// Begins a win in two stages: the run is marked as won at once, and ShowWinUI pays and shows the
// result later. From the moment isCompleted is set, the failure methods return without doing
// anything.
void CarParkGameRule::MissionComplete() {
    // Several nodes or triggers may report the same win; only the first is paid.
    if (!missionArmed_) return;
    // Tested before missionArmed_ is cleared, so a refused report does not use up the run's one
    // answer.
    if (failing_) {
        engine::Log::Info("CarParkGameRule: \"MissionComplete\" after a failure began; not paid");
        return;
    }
    missionArmed_ = false;
    // A finished task does not end the run: isCompleted stays false and the clock goes on.
    // DelayFreshTask arms the rule again for the next task.
    if (IsCraneFreeMode()) {
        ShowADs();
        AfterRealSeconds(2, &CarParkGameRule::ShowWinUI_CraneMode);
        return;
    }
    isCompleted = true;
    TimeManager::SetScale(0.5f);
    if (!GameDataAccess::IsNullOrEmpty(levelData)) levelData->SetIsCompleted(true);
    engine::AudioManager::StopAllPlaylists();
    engine::AudioManager::PlaySound("LevelComplete", 1);
    // Two real seconds, which at half speed are one second of game time.
    AfterRealSeconds(2, &CarParkGameRule::ShowWinUI);
}

void CarParkGameRule::ShowWinUI() {
    // The stars, the prize and the next level's unlock are saved together.
    engine::Prefs::Transaction win;
    OnGameEnd();
    ShowADs();
    TimeManager::SetScale(0);
    if (uiCtrl) uiCtrl->OpenWin();
    // All of them are hidden first, because below just the earned stars are shown, and the summary
    // and buttons come in later.
    for (const char* tween : {"winOver", "winOverButton", "Star1", "Star2", "Star3"}) UITween::SetTweenHide(tween);

    const bool hasLevel = !GameDataAccess::IsNullOrEmpty(levelData);
    // Without a record the thresholds are 0, so any time left shows three stars; money and exmoney
    // are 0 as well, so nothing is paid for them.
    const float thresholds[3] = {hasLevel ? levelData->GetG1st() : 0, hasLevel ? levelData->GetG2st() : 0,
                                 hasLevel ? levelData->GetG3st() : 0};
    bool earned[3] = {false, false, false};
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        // The time left must be greater than the threshold; equal is not enough. With thresholds
        // of 10, 20.5 and 30 and 20.4 s left, the second rounds to 20, so two stars are earned.
        if (time > static_cast<float>(RoundThreshold(thresholds[k]))) {
            earned[k] = true;
            UITween::ShowTween("Star" + std::to_string(k + 1));
            ++count;
        }
    }
    // The summary waits for the stars: 1 s as a base and 0.3 s more for each one earned, so 1.9 s
    // for three.
    float summaryDelay = earned[0] ? 1.3f : 1.0f;
    if (earned[1]) summaryDelay += 0.3f;
    if (earned[2]) summaryDelay += 0.3f;

    const int best = hasLevel ? levelData->GetNowStars() : 0;
    // Stars are paid only where they beat the level's record. With a best of 2, a run of 3 pays
    // one star and stores 3, while a run of 1 pays none and leaves 2.
    const int newStars = count > best ? count - best : 0;
    if (hasLevel) levelData->SetNowStars(best + newStars);
    LogRunEnd("won with " + std::to_string(count) + (count == 1 ? " star" : " stars"));

    const int money = hasLevel ? levelData->GetMoney() : 0;
    const float exmoney = hasLevel ? levelData->GetExmoney() : 0;
    const std::string starInfo = "X " + std::to_string(newStars) + "   X" + std::to_string(money);
    const std::string timeInfo =
        "X " + std::to_string(static_cast<long long>(std::trunc(time))) + "   X" + ex_data_text::FloatText(exmoney);
    const int starBonus = newStars * money;
    // The bonus uses the exact time, though the text shows whole seconds: 12.7 s at 1.5 each shows
    // 12 but pays 19, from 19.05 cut down.
    const float product = time * exmoney;
    const int timeBonus = static_cast<int>(std::trunc(product));
    if (uiCtrl) uiCtrl->SetWinInfo(starInfo, timeInfo, "", "", starBonus, timeBonus);
    // A negative amount is a payment to the player: a star bonus of 100 and a time bonus of 19
    // make SpendCash(-119).
    Main::Sington()->SpendCash(-(starBonus + timeBonus));

    // The time scale is 0 by now, so this call and the next have to run on real time; the last
    // argument asks for that.
    engine::Tweens::DelayedCall(summaryDelay, [] { UITween::ShowTween("winOver"); }, true);
    // Copied into the callback as a plain string, so that it needs neither the rule nor its record
    // when it runs.
    const std::string levelKey = levelData ? levelData->Key : std::string();
    engine::Tweens::DelayedCall(
        summaryDelay + 0.5f,
        [levelKey] {
            auto showButtons = [] { UITween::ShowTween("winOverButton"); };
            // The handler is given the step that shows the buttons; without a handler the step
            // runs directly, so the player is not left without them.
            if (RatemeLevelHandler* rate = RatemeLevelHandler::Instance()) rate->CompleteLevel(levelKey, showButtons);
            else showButtons();
        },
        true);
    // Still inside the scope of the transaction above, so the unlock is saved with the stars and
    // the prize.
    SetNextLevelUnlock();
}

// Looks ahead without moving the mode on: at level 7 of a mode named "CareerMode" it asks for
// "CareerMode_Level8". A key that does not exist marks the end of the mode.
std::shared_ptr<LevelDataRecord> CarParkGameRule::NextLevelRecord() const {
    if (!modeData) return nullptr;
    const std::string key = modeData->GetModeName() + "_Level" + std::to_string(modeData->GetNowlevel() + 1);
    if (!GameDataAccess::ExistKey(key)) return nullptr;
    auto next = Main::Sington()->GetNowModeLevelData(key);
    return GameDataAccess::IsNullOrEmpty(next) ? nullptr : next;
}

// Returns the next level even if it was already unlocked, so it can be called at the win and again
// in OnNextLevel.
std::shared_ptr<LevelDataRecord> CarParkGameRule::SetNextLevelUnlock() {
    auto next = NextLevelRecord();
    if (next) next->SetIsunlcok(true);
    return next;
}

// False both for an unlocked next level and for the last level of the mode.
bool CarParkGameRule::CheckCanShowSkipButton() {
    auto next = NextLevelRecord();
    return next && !next->GetIsunlcok();
}

void CarParkGameRule::ShowWinUI_CraneMode() {
    auto* widgets = Orbix::Widget::WidgetManager::Instance();
    Orbix::Widget::Widget* pushed =
        widgets ? widgets->Push(Orbix::Widget::WidgetName::FreemodeRewardPanel, true, true, false, false, true)
                : nullptr;
    // The cast gives null for a failed push as well as for a panel of another type, so both end in
    // the warning.
    if (auto* panel = dynamic_cast<FreemodePanelW*>(pushed)) {
        // The amount is set before the animation starts. The rule pays nothing itself; it just
        // hands the amount to the panel.
        panel->coinNumber = freemodeReward;
        panel->PlayAnim();
    } else {
        engine::Log::Warning("CarParkGameRule: no reward screen \"FreemodeRewardPanel\"; the task reward is not paid");
    }
    // Shown with or without the panel, so the player can still go on to the next task.
    UITween::ShowTween("TaskButton");
}

void CarParkGameRule::BeginTimeOut() {
    // A won run is over: the clock running out during the win's slow motion is no failure.
    if (isCompleted) return;
    // isFail keeps Update from starting the time-out again and blocks the pause; failing_ makes
    // MissionComplete refuse a late win.
    isFail = true;
    failing_ = true;
    if (uiCtrl) uiCtrl->ShowInfo("Time Out!");
    AfterRealSeconds(1, &CarParkGameRule::ShowFail);
    engine::AudioManager::PlaySound("TimeOut", 1);
    // ShowFail reads this for its log line a second later, so it is set in time although it comes
    // last.
    failState = FailState::TimeOut;
}

void CarParkGameRule::CarDead() {
    if (isCompleted) return;
    // Set at once, although the camera and the message follow after the delay, so a win reported
    // in between is not paid.
    failing_ = true;
    Invoke("DeadAndSetCameraFix", 1);
}

void CarParkGameRule::DeadAndSetCameraFix() {
    if (isCompleted) return;
    if (engine::GameObject* vehicle = CurrentVehicleObject(); vehicle && followCamera) {
        // The camera is moved from the vehicle to a fixed copy of its position and angles, so it
        // stays put while the wreck moves on.
        engine::GameObject* fixPoint = engine::GameObject::Create("DeadCameraPoint");
        fixPoint->transform->SetPosition(vehicle->transform->Position());
        fixPoint->transform->SetEulerAngles(vehicle->transform->EulerAngles());
        followCamera->target = fixPoint->transform;
        followCamera->ChangeCameraByName("CarBack", true);
        followCamera->nowFollowData.useShake = false;
    }
    ShowOutSideOver();
}

// The common end of a crash and of leaving the play area, so both show "CRASHED!" and are logged
// as crashed. As in the win, two real seconds at half speed are one second of game time.
void CarParkGameRule::ShowOutSideOver() {
    if (isCompleted) return;
    TimeManager::SetScale(0.5f);
    if (uiCtrl) uiCtrl->ShowInfo("CRASHED!");
    failState = FailState::Crashed;
    AfterRealSeconds(2, &CarParkGameRule::ShowFail);
    engine::AudioManager::PlaySound("TimeOut", 1);
}

void CarParkGameRule::OutSide() {
    if (isCompleted) return;
    if (followCamera) followCamera->ChangeCameraByName("Dead", true);
    VehicleMachineCtrl* vehicle = UserVehicles::ExistingUserVehicle();
    if (vehicle)
        if (auto* physics = vehicle->gameObject->GetComponent<engine::CarPhysicsController>()) physics->canControl = false;
    // Reads isFail before it is set below. After a time-out or an earlier OutSide the failure
    // screen is already on its way, and no second one is scheduled. Setting the flag earlier in
    // this method would suppress the screen altogether.
    if (!isFail) Invoke("ShowOutSideOver", 1.5f);
    TimeManager::SetScale(0.5f);
    if (vehicle) {
        // The vehicle's own reference comes first; the component search is for a vehicle that has
        // none set.
        engine::Rigidbody* body = vehicle->rigidbody ? vehicle->rigidbody.Get()
                                                     : vehicle->gameObject->GetComponent<engine::Rigidbody>();
        // A centre of mass this high above the body makes the vehicle tip over.
        if (body) body->SetCenterOfMass({0, 5, 0});
    }
    isFail = true;
    failing_ = true;
}

void CarParkGameRule::ShowFail() {
    if (isCompleted) return;
    // failState must be set before this point; BeginTimeOut and ShowOutSideOver both do so before
    // their delay ends.
    LogRunEnd(failState == FailState::TimeOut ? "failed: time out" : "failed: crashed");
    OnGameEnd();
    ShowADs();
    TimeManager::SetScale(0);
    if (uiCtrl) uiCtrl->OpenFail();
}

void CarParkGameRule::LogRunEnd(const std::string& how) const {
    // The key carries its own leading space, so the line reads well without a record: "the level
    // CareerMode_Level7 ended: ..." or just "the level ended: ...".
    const std::string level = GameDataAccess::IsNullOrEmpty(levelData) ? std::string() : " " + levelData->Key;
    engine::Log::Info("CarParkGameRule: the level" + level + " ended: " + how);
}

void CarParkGameRule::ShowPause() {
    // Once isFail is set the failure screen is on its way, and a pause must not open over it.
    if (isFail) return;
    ShowADs();
    TimeManager::SetScale(0);
    if (uiCtrl) uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
    TimeManager::SetScale(1);
    if (uiCtrl) uiCtrl->ClosePause();
    // A button held when the pause opened may miss its release behind the panel and would stay
    // pressed in the resumed game.
    for (AxisButton* button : engine::FindObjectsOfType<AxisButton>())
        if (button->IsPressed()) button->Release();
}

void CarParkGameRule::ChangeSceneTo(const std::string& scene) { Loading::LoadScene(scene, "Loading"); }

// Leaves the level at normal speed, whatever froze or slowed it.
void CarParkGameRule::LeaveTo(const std::string& scene) {
    TimeManager::SetScale(1);
    ChangeSceneTo(scene);
}

// The name is used to load the same scene again; "ingame" stands in when the object belongs to no
// scene.
std::string CarParkGameRule::OwnSceneName() const {
    engine::Scene* scene = gameObject->GetScene();
    return scene ? scene->Name() : "ingame";
}

void CarParkGameRule::OnMenu() {
    // ShowWinUI or ShowFail may already have called OnGameEnd for this run, so handlers of
    // OnGameEnded must bear being called twice. The same holds for the other scene buttons.
    OnGameEnd();
    LeaveTo("Cover");
}

void CarParkGameRule::OnGarage() {
    OnGameEnd();
    LeaveTo("Garage");
}

void CarParkGameRule::OnReset() {
    OnGameEnd();
    LeaveTo(OwnSceneName());
}

void CarParkGameRule::OnNextLevel() {
    OnGameEnd();
    // Unlocks here too, so that going on also works when the level was not won.
    auto next = SetNextLevelUnlock();
    // A next level in a map still locked is not played: the garage opens that map's unlock offer.
    if (next && !next->GetBelongscene().empty()) {
        auto map = GameDataAccess::TryGetCustom<SceneDataRecord>(next->GetBelongscene());
        if (!GameDataAccess::IsNullOrEmpty(map) && !map->GetIsunlcok()) {
            // Returns before the mode's level number moves, so the mode still points at the
            // present level. The key is stored before the scene change because the garage reads it
            // on arrival.
            engine::Prefs::SetString(kMapOfferKey, map->Key);
            LeaveTo("Garage");
            return;
        }
    }
    if (next && !next->Key.empty() && modeData) {
        // Number and record move together; the reloaded scene's Awake finds its level by the
        // number. With no next level both stay, and the same level is played again.
        modeData->SetNowlevel(modeData->GetNowlevel() + 1);
        modeData->SetNowLevelData(next);
    }
    LeaveTo(OwnSceneName());
}

// These do nothing, but Reflect registers them by name, so removing one means removing its entry
// there too.
void CarParkGameRule::OnModeSelect() {}
void CarParkGameRule::StorePosition() {}
void CarParkGameRule::OnResetPosition() {}

void CarParkGameRule::FreshTask() {
    FadeEffect::DoFade(0.5f, gameObject, "FadeOver", 0.5f);
    // The content is exchanged half a second after the fade starts, so that the fade covers the
    // change.
    Invoke("DelayFreshTask", 0.5f);
}

void CarParkGameRule::DelayFreshTask() {
    UITween::HideTween("TaskButton");
    // The vehicle's type is read before the registry is cleared below, because it decides which
    // list the next task comes from.
    VehicleMachineCtrl* vehicle = UserVehicles::ExistingUserVehicle();
    const bool isTruckStart = vehicle && vehicle->VType == VehicleType::Truck;
    const std::string next = GetNextConnectedLevel(isTruckStart);
    // Leaves before anything is destroyed, so the present content stays when there is no next
    // task.
    if (next.empty()) return;

    if (levelRoot) engine::Destroy(levelRoot.Get());
    // Cleared by hand because LoadLevelRoot leaves the old reference in place when the new content
    // is missing.
    levelRoot = nullptr;
    // Vehicles, their UI and the tagged crane items are removed separately, since destroying the
    // root reaches only what hangs below it. All this comes before the new content is loaded, so
    // that the new objects are not swept away with the old.
    if (UserVehicles* registry = UserVehicles::Existing()) {
        registry->ClearVehicles();
        registry->ClearUI();
    }
    for (engine::GameObject* item : engine::GameObject::FindGameObjectsWithTag("craneRootItem")) engine::Destroy(item);
    if (modeData) levelData = Main::Sington()->GetNowLevelData(modeData->GetNowlevel());
    LoadLevelRoot(kStoryLevelPath + next);
    // A new task: its own win is answered again.
    missionArmed_ = true;
}

void CarParkGameRule::FadeOver() {}

// Any vehicle other than a truck, or none at all, takes the crane list.
std::string CarParkGameRule::GetNextConnectedLevel(bool isTruckStart) {
    const std::vector<int>& list = isTruckStart ? levelConnectInfo_TruckStart : levelConnectInfo_CraneStart;
    if (list.empty()) {
        engine::Log::Warning(std::string("CarParkGameRule: no story level starts with a ") +
                             (isTruckStart ? "truck" : "crane") + "; no next task");
        return "";
    }
    // The upper bound is exclusive, so the index stays inside the list: from 12, 18 and 25 an
    // index of 1 gives "Level18". Nothing keeps the same level from being picked twice running.
    int index = engine::Random::Range(0, static_cast<int>(list.size()));
    return "Level" + std::to_string(list[static_cast<size_t>(index)]);
}

void CarParkGameRule::CollectLevelConnectInfo() {
    // Emptied first, so that running it again does not enter levels twice.
    levelConnectInfo_TruckStart.clear();
    levelConnectInfo_CraneStart.clear();
    for (int n = 11; n <= 40; ++n) {
        const std::string path = kStoryLevelPath + std::string("Level") + std::to_string(n);
        // The template is loaded to read its component, not placed in the scene.
        auto* content = engine::Resources::Load<engine::GameObject>(path);
        auto* info = content ? content->GetComponent<LevelConnectInfo>() : nullptr;
        if (!info) {
            engine::Log::Warning("CarParkGameRule: \"" + path + "\" has no LevelConnectInfo; skipped");
            continue;
        }
        (info->isTruckStart ? levelConnectInfo_TruckStart : levelConnectInfo_CraneStart).push_back(n);
    }
}
