// The level rule's set-up and running state: records, content, clock, music, radio, guide arrow,
// level tip and vehicle switch. How a run ends is in car_park_game_rule_outcomes.cpp.
#include "levels/car_park_game_rule.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/playlist_controller.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "levels/nodes/real_time_call.h"
#include "levels/world/easy_traffic_system.h"
#include "levels/world/sky_roads.h"
#include "services/ads/sdk_manager.h"
#include "vehicles/cameras/car_back_camera_deal.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(CarParkGameRule)
void CarParkGameRule::Reflect(engine::TypeBuilder<CarParkGameRule>& t) {
    // Invoke, InvokeRepeating and the notification centre below refer to methods by these strings,
    // for example "PlayMusic" and "OutSide". A method renamed here has to be renamed in those
    // calls too.
    t.Field("followCamera", &CarParkGameRule::followCamera)
        .Field("trafficSystem", &CarParkGameRule::trafficSystem)
        .Field("skyRoads", &CarParkGameRule::skyRoads)
        .Field("ingameMission", &CarParkGameRule::ingameMission)
        .Field("arrow", &CarParkGameRule::arrow)
        .Field("uiCtrl", &CarParkGameRule::uiCtrl)
        .Field("MusicList", &CarParkGameRule::MusicList)
        .Field("EditorLevel", &CarParkGameRule::EditorLevel)
        .Field("time", &CarParkGameRule::time)
        .Field("decreaseTime", &CarParkGameRule::decreaseTime)
        .Field("isFail", &CarParkGameRule::isFail)
        .Field("isCompleted", &CarParkGameRule::isCompleted)
        .Field("arrowLookOther", &CarParkGameRule::arrowLookOther)
        .Field("nowMuiscIndex", &CarParkGameRule::nowMuiscIndex)
        .Field("gameState", &CarParkGameRule::gameState)
        .Field("failState", &CarParkGameRule::failState)
        .Field("levelRoot", &CarParkGameRule::levelRoot)
        .Field("number", &CarParkGameRule::number)
        .Field("levelConnectInfo_TruckStart", &CarParkGameRule::levelConnectInfo_TruckStart)
        .Field("levelConnectInfo_CraneStart", &CarParkGameRule::levelConnectInfo_CraneStart)
        .Field("freemodeReward", &CarParkGameRule::freemodeReward)
        .Method("OnGameStart", &CarParkGameRule::OnGameStart)
        .Method("OnGameEnd", &CarParkGameRule::OnGameEnd)
        .Method("PlayMusic", &CarParkGameRule::PlayMusic)
        .Method("PlayNextMuisc", &CarParkGameRule::PlayNextMuisc)
        .Method("FreashLookTarget", &CarParkGameRule::FreashLookTarget)
        .Method("ChangeToLookMain", &CarParkGameRule::ChangeToLookMain)
        .Method("ChangeToLookOther", &CarParkGameRule::ChangeToLookOther)
        .Method("ChangeBackCameraAngle45", &CarParkGameRule::ChangeBackCameraAngle45)
        .Method("ChangeBackCameraAngle0", &CarParkGameRule::ChangeBackCameraAngle0)
        .Method("ShowLevelTip", &CarParkGameRule::ShowLevelTip)
        .Method("OnTipButtonClick", &CarParkGameRule::OnTipButtonClick)
        .Method("DelayHideTip", &CarParkGameRule::DelayHideTip)
        .Method("ChangeVehicle", &CarParkGameRule::ChangeVehicle)
        .Method("ShowADs", &CarParkGameRule::ShowADs)
        .Method("CompleteInGameMission", &CarParkGameRule::CompleteInGameMission)
        .Method("FailInGameMission", &CarParkGameRule::FailInGameMission)
        .Method("MissionComplete", &CarParkGameRule::MissionComplete)
        .Method("ShowWinUI", &CarParkGameRule::ShowWinUI)
        .Method("ShowWinUI_CraneMode", &CarParkGameRule::ShowWinUI_CraneMode)
        .Method("OutSide", &CarParkGameRule::OutSide)
        .Method("CarDead", &CarParkGameRule::CarDead)
        .Method("DeadAndSetCameraFix", &CarParkGameRule::DeadAndSetCameraFix)
        .Method("ShowOutSideOver", &CarParkGameRule::ShowOutSideOver)
        .Method("ShowFail", &CarParkGameRule::ShowFail)
        .Method("ShowPause", &CarParkGameRule::ShowPause)
        .Method("HidePause", &CarParkGameRule::HidePause)
        .Method("OnNextLevel", &CarParkGameRule::OnNextLevel)
        .Method("OnReset", &CarParkGameRule::OnReset)
        .Method("OnMenu", &CarParkGameRule::OnMenu)
        .Method("OnGarage", &CarParkGameRule::OnGarage)
        .Method("OnModeSelect", &CarParkGameRule::OnModeSelect)
        .Method("StorePosition", &CarParkGameRule::StorePosition)
        .Method("OnResetPosition", &CarParkGameRule::OnResetPosition)
        .Method("FreshTask", &CarParkGameRule::FreshTask)
        .Method("DelayFreshTask", &CarParkGameRule::DelayFreshTask)
        .Method("FadeOver", &CarParkGameRule::FadeOver)
        .Method("CollectLevelConnectInfo", &CarParkGameRule::CollectLevelConnectInfo);
}

namespace {

// Start and PlayMusic recognise a mode by its key, while IsCraneFreeMode compares the mode's name.
// The crane free mode's record must therefore carry both the key "Mode6" and the name
// "ConstructionCrane".
constexpr const char* kCareerModeKey = "Mode1";
constexpr const char* kCraneFreeModeKey = "Mode6";
constexpr const char* kCraneFreeModeName = "ConstructionCrane";
constexpr const char* kFreeModeVisitedKey = "HaveEnterFreeMode";
// Career level keys read "CareerMode_Level" + n; the content path keeps "Level" + n.
constexpr size_t kCareerKeyPrefixLength = 11;

}  // namespace

// ---- Set-up and running state ----

void CarParkGameRule::AfterRealSeconds(float seconds, void (CarParkGameRule::*step)()) {
    // Real time matters because the win and crash steps slow the game to half speed before they
    // wait; a delay in game time would then last twice as long.
    CallAfterRealSeconds(this, seconds, [this, step] { (this->*step)(); });
}

// Null when there is no vehicle registry or no current vehicle, so callers have to test the
// result.
engine::GameObject* CarParkGameRule::CurrentVehicleObject() {
    UserVehicles* registry = UserVehicles::Existing();
    return registry ? registry->nowUserCar.Get() : nullptr;
}

void CarParkGameRule::Awake() {
    single = this;
    LevelRuleLink::Register(this);
    // A camera set in the scene wins; the search is the fallback.
    if (!followCamera) followCamera = engine::FindObjectOfType<SmoothFollow>();
    ShowADs();
    // Set here as well as in LeaveTo, so that a run begins at normal speed whichever way the scene
    // was entered.
    TimeManager::SetScale(1);

    if (uiCtrl && uiCtrl->blackPanel) {
        // The callback holds a reference to the UI and tests it, because the fade lasts a second
        // and the UI may be gone by its end. It does not touch the rule itself.
        engine::Ref<CarParkUICtrl> router = uiCtrl;
        uiCtrl->blackPanel->gameObject->SetActive(true);
        engine::Tweens::ColorTo(uiCtrl->blackPanel, engine::Color(0, 0, 0, 0), 1).OnComplete([router] {
            if (router) router->BlackPanelChangeOver();
        });
    }

    // The mode comes first because it supplies the number of the current level. Both records can
    // stay empty, and the code below tests for that.
    modeData = Main::Sington()->GetNowModeData(false);
    if (modeData) levelData = Main::Sington()->GetNowLevelData(modeData->GetNowlevel());
    NotificationCenter::DefaultCenter()->AddObserver(this, "OutSide");
}

void CarParkGameRule::Start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "MissionComplete");
    if (EditorLevel) {
        // Any value above 0 keeps Update from starting a time-out. With decreaseTime off, the
        // clock of a test level stands still.
        time = 1;
        decreaseTime = false;
    } else {
        decreaseTime = true;
        bool hasLevel = !GameDataAccess::IsNullOrEmpty(levelData);
        // Without a record, time keeps the value it had before Start, 1000 unless it was set
        // otherwise.
        if (hasLevel) time = levelData->GetTime();
        else engine::Log::Warning("CarParkGameRule: the current level has no record; its time and content are skipped");
        const std::string mode = ModeKey();
        if (mode == kCareerModeKey) {
            // modeData needs no test here: ModeKey() returns an empty string without it, which
            // cannot equal the career key. The length test keeps substr from throwing on a short
            // key and from yielding an empty name. A key "CareerMode_Level7" loses its first 11
            // characters and leaves "Level7".
            if (hasLevel && levelData->Key.size() > kCareerKeyPrefixLength)
                LoadLevelRoot("Level/" + modeData->GetModeName_Show() + "/" +
                              levelData->Key.substr(kCareerKeyPrefixLength));
        } else if (mode == kCraneFreeModeKey) {
            // The free mode has no limit: starting at 1 with decreaseTime off, the clock counts up
            // in Update.
            time = 1;
            decreaseTime = false;
            // The upper bound is exclusive, so the first task is one of Level20 to Level39. Later
            // tasks are picked by GetNextConnectedLevel.
            LoadLevelRoot(kStoryLevelPath + std::string("Level") + std::to_string(engine::Random::Range(20, 40)));
            // The tip opens by itself on the first visit; the stored 1 suppresses it on later
            // ones.
            if (engine::Prefs::GetInt(kFreeModeVisitedKey, 0) == 0) {
                Invoke("OnTipButtonClick", 3);
                engine::Prefs::SetInt(kFreeModeVisitedKey, 1);
            }
        }
    }
    Invoke("PlayMusic", 0.1f);
    ChangeToLookMain();
    // The nearest target changes as the vehicle moves, so it is looked up again once a second
    // instead of on each frame.
    InvokeRepeating("FreashLookTarget", 0.2f, 1);
    OnGameStart();
    UITween::HideTween("TaskButton");
}

// Outside test levels decreaseTime chooses the direction: down when set, up when not. A clock that
// has reached 0 or less is left alone. With 0.01 s left and a frame of 0.016 s, time becomes
// -0.006 and the time-out begins in that same frame.
void CarParkGameRule::Update() {
    float dt = engine::Time::deltaTime;
    if (EditorLevel) {
        if (decreaseTime) time += dt;
    } else if (time > 0) {
        time += decreaseTime ? -dt : dt;
    }
    // BeginTimeOut sets isFail, which ends these calls. After a win it returns without setting it,
    // so it may be called on several frames with no effect.
    if (time <= 0 && !isFail) BeginTimeOut();
}

void CarParkGameRule::OnDestroy() {
    LevelRuleLink::Unregister(this);
    // The next scene's rule may already have put itself into single by the time this one is
    // destroyed; clearing it unconditionally would wipe out the new rule.
    if (single.Get() == this) single = nullptr;
}

// Without a mode the key is empty and matches no mode constant, so Start loads no content and
// PlayMusic starts no playlist.
std::string CarParkGameRule::ModeKey() const { return modeData ? modeData->Key : std::string(); }

bool CarParkGameRule::IsCraneFreeMode() const { return modeData && modeData->GetModeName() == kCraneFreeModeName; }

// When the content is missing, levelRoot keeps its former value. A caller that replaces content
// must clear it first, as DelayFreshTask does.
void CarParkGameRule::LoadLevelRoot(const std::string& path) {
    engine::GameObject* instance = engine::Resources::Instantiate(path);
    if (!instance) {
        engine::Log::Warning("CarParkGameRule: no level content \"" + path + "\"; nothing is loaded");
        return;
    }
    levelRoot = instance;
}

void CarParkGameRule::OnGameStart() {
    // The state changes before the event is raised, so handlers that ask IsRunning() already get
    // true.
    gameState = GameState::running;
    if (OnGameStarted.HasHandlers()) OnGameStarted.Raise();
}

void CarParkGameRule::OnGameEnd() {
    gameState = GameState::stop;
    if (!OnGameEnded.HasHandlers()) return;
    OnGameEnded.Raise();
    engine::AudioManager::StopAllPlaylists();
    decreaseTime = false;
}

void CarParkGameRule::PlayMusic() {
    engine::PlaylistController* playlist = engine::AudioManager::OnlyPlaylistController();
    if (!playlist) return;
    const std::string mode = ModeKey();
    if (mode == kCareerModeKey) playlist->StartPlaylist("InGame_CareerMode");
    else if (mode == kCraneFreeModeKey) playlist->StartPlaylist("InGame_ConstructionCrane");
}

// Steps through the clips and then to silence, and returns the clip's name, or an empty string for
// silence. With three clips and an index of -1, successive calls give clips 0, 1 and 2, then stop
// the playlist and put the index back to -1.
std::string CarParkGameRule::PlayNextMuisc() {
    ++nowMuiscIndex;
    engine::PlaylistController* playlist = engine::AudioManager::OnlyPlaylistController();
    if (nowMuiscIndex >= 0 && nowMuiscIndex < static_cast<int>(MusicList.size())) {
        const std::string& track = MusicList[static_cast<size_t>(nowMuiscIndex)];
        if (playlist) {
            // At the first clip the controller is switched to the playlist "InGame", since
            // PlayMusic may have started one of the mode playlists.
            if (nowMuiscIndex == 0) playlist->StartPlaylist("InGame");
            playlist->PlaySong(track);
        }
        // The name is returned even when there is no playlist controller to play it.
        return track;
    }
    if (playlist) playlist->Stop();
    nowMuiscIndex = -1;
    return "";
}

void CarParkGameRule::FreashLookTarget() {
    engine::GameObject* vehicle = CurrentVehicleObject();
    if (!vehicle || !ingameMission) return;
    // arrowLookOther selects which kind of target is searched for. The arrow gets the result even
    // when it is null, so it does not keep pointing at a target that is gone.
    engine::Transform* found = ingameMission->GetNearestTarget(vehicle->transform, arrowLookOther);
    if (arrow) arrow->lookTarget = found;
    // When no other target is left, the arrow falls back to the main ones. Its new target is set
    // by the next call, up to a second later.
    if (arrowLookOther && !found) ChangeToLookMain();
}

// Green stands for the main targets, red in ChangeToLookOther for the others. Both methods change
// just the colour and the flag; the target follows at the next FreashLookTarget.
void CarParkGameRule::ChangeToLookMain() {
    if (arrow) arrow->ChangeColor(engine::Color(0, 1, 0, 1));
    arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
    if (arrow) arrow->ChangeColor(engine::Color(1, 0, 0, 1));
    arrowLookOther = true;
}

// This and ChangeBackCameraAngle0 flip one flag on the camera's CarBackCameraDeal; a camera
// without that component is left as it is.
void CarParkGameRule::ChangeBackCameraAngle45() {
    if (!followCamera) return;
    if (auto* deal = followCamera->gameObject->GetComponent<CarBackCameraDeal>()) deal->useAngel = true;
}

void CarParkGameRule::ChangeBackCameraAngle0() {
    if (!followCamera) return;
    if (auto* deal = followCamera->gameObject->GetComponent<CarBackCameraDeal>()) deal->useAngel = false;
}

void CarParkGameRule::ShowLevelTip() {
    if (!uiCtrl || !uiCtrl->levelTipText) return;
    engine::GameObject* tip = uiCtrl->levelTipText;
    // The level being played: the mode record's level reference is not kept in step by every
    // menu that picks a level.
    auto nowLevel = levelData ? levelData : (modeData ? modeData->GetNowLevelData() : nullptr);
    if (auto* text = tip->GetComponentInChildren<engine::Text>(true); text && nowLevel)
        text->SetText(nowLevel->GetMission1());
    // The text is filled in before the tip opens. The tip button is then switched off, and
    // DelayHideTip switches it on again five seconds later.
    OnTipButtonClick();
    if (uiCtrl->TipButton) uiCtrl->TipButton->SetActive(false);
}

void CarParkGameRule::OnTipButtonClick() {
    if (!uiCtrl || !uiCtrl->levelTipText) return;
    if (auto* tween = uiCtrl->levelTipText->GetComponent<UITween>()) {
        // Put into the hidden state first, so that Show plays from the start even if the tip is
        // already open.
        tween->SetHide();
        tween->Show();
    }
    Invoke("DelayHideTip", 5);
}

void CarParkGameRule::DelayHideTip() {
    if (!uiCtrl) return;
    if (uiCtrl->TipButton && !uiCtrl->TipButton->ActiveSelf()) uiCtrl->TipButton->SetActive(true);
    if (uiCtrl->levelTipText)
        if (auto* tween = uiCtrl->levelTipText->GetComponent<UITween>()) tween->HideAllThisName();
}

void CarParkGameRule::ChangeVehicle() {
    UserVehicles* registry = UserVehicles::GetSington();
    // The list is refreshed first, as vehicles may have come or gone since the last switch.
    registry->SearchVehicle();
    if (registry->vehicles.empty()) return;
    ++number;
    // Wraps round: with three vehicles number runs 0, 1, 2, 0. The comparison also covers a list
    // that has shrunk: from 4, with two vehicles left, 5 becomes 0. An empty slot changes nothing,
    // but number has moved on, so the next call tries the slot after it.
    if (number >= static_cast<int>(registry->vehicles.size())) number = 0;
    if (VehicleMachineCtrl* next = registry->vehicles[static_cast<size_t>(number)].Get())
        registry->ChangeVehicle(next->gameObject);
}

// Set-up, win, failure and pause all go through here, so they share one set of arguments.
void CarParkGameRule::ShowADs() { SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true); }

// A side task's report is shown on the banner, once per report.
void CarParkGameRule::CompleteInGameMission(int index) {
    if (uiCtrl && ingameMission) uiCtrl->ShowMissionInfo(ingameMission->SucceedInfo(index), true);
}

void CarParkGameRule::FailInGameMission(int index) {
    if (uiCtrl && ingameMission) uiCtrl->ShowMissionInfo(ingameMission->FailInfo(index), false);
}
