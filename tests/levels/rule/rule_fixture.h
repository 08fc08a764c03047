#pragma once
// A level rule built in code: the router with a recording display for mode 1, the mission state,
// the guide arrow, a follow camera and the audio manager. The current level is
// "CareerMode_Level1" of the shipped game data, its content folder renamed so that no shipped
// level content is loaded; the tests set the record's fields they need before BuildRule().
#include <memory>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "levels/ui/car_park_ui_ctrl.h"
#include "levels/ui/mode_in_game_ui.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/user_vehicles.h"

// Counts what the router forwards to it.
class RecordingDisplay : public ModeInGameUI {
    ENGINE_COMPONENT(RecordingDisplay, ModeInGameUI)
public:
    int pauses = 0, closes = 0, fails = 0, wins = 0, winInfos = 0;
    std::string starInfo, timeInfo;
    int starBonus = -1, timeBonus = -1;
    // How many "FreashCtrl" posts had arrived when ClosePause ran.
    int freashCtrlSeenAtClose = -1;
    int freashCtrlSeen = 0;

    void OpenPause() override { ++pauses; }
    void ClosePause() override {
        ++closes;
        freashCtrlSeenAtClose = freashCtrlSeen;
    }
    void OpenFail() override { ++fails; }
    void OpenWin() override { ++wins; }
    void SetWinInfo(const std::string& aStarInfo, const std::string& aTimeInfo, const std::string&,
                    const std::string&, int aStarBonus, int aTimeBonus) override {
        ++winInfos;
        starInfo = aStarInfo;
        timeInfo = aTimeInfo;
        starBonus = aStarBonus;
        timeBonus = aTimeBonus;
    }
    void FreashCtrl() { ++freashCtrlSeen; }
};

namespace rule_test {

inline constexpr const char* kLevelKey = "CareerMode_Level1";

class RuleFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Main::Sington();
        // No shipped content under this folder name: the rule's content load is logged and skipped.
        Mode()->SetModeName_Show("RuleTest");
        audio = Create("Audio")->AddComponent<engine::AudioManager>();
    }
    void TearDown() override {
        for (int token : tokens) CarParkGameRule::OnGameEnded.Remove(token);
        SceneFixture::TearDown();
    }

    std::shared_ptr<ModeDataRecord> Mode() { return Main::Sington()->GetNowModeData(false); }
    std::shared_ptr<LevelDataRecord> Level(const std::string& key = kLevelKey) {
        return GameDataAccess::TryGetCustom<LevelDataRecord>(key);
    }
    int SavedMoney() { return GameDataAccess::TryGetCustom<UserDataRecord>("UserData")->GetMoney(); }

    // The level record's clock and star data, saved before the rule reads it.
    void SetLevel(float time, float g1, float g2, float g3, int best = 0, int money = 100, float exmoney = 1) {
        auto level = Level();
        level->SetTime(time);
        level->SetG1st(g1);
        level->SetG2st(g2);
        level->SetG3st(g3);
        level->SetNowStars(best);
        level->SetMoney(money);
        level->SetExmoney(exmoney);
    }

    // A UITween that shows or hides at once, found by its id.
    UITween* MakeTween(const std::string& id) {
        engine::GameObject* object = Create(id);
        auto* tween = object->AddComponent<UITween>();
        tween->tweenName = id;
        tween->tweenType = UITween::UITweenType::uiScale;
        tween->showTime = 0;
        tween->hideTime = 0;
        tween->showTargetScale = engine::Vector3::One();
        return tween;
    }

    // The router (with the display at index 0), mission state, arrow, camera and the rule; one
    // frame is stepped so the rule has started.
    void BuildRule(bool editorLevel = false, bool step = true) {
        engine::GameObject* router = Create("UI");
        ui = router->AddComponent<CarParkUICtrl>();
        engine::GameObject* info = Create("InfoText");
        ui->infoText = info->AddComponent<engine::Text>();
        display = Create("ModeDisplay")->AddComponent<RecordingDisplay>();
        ui->modeInGameUI = {display};
        NotificationCenter::DefaultCenter()->AddObserver(display, "FreashCtrl");

        camera = Create("Camera")->AddComponent<SmoothFollow>();
        mission = Create("Mission")->AddComponent<InGameMission>();
        arrow = Create("Arrow")->AddComponent<MissionArrow>();

        engine::GameObject* ruleObject = Create("GameRule");
        ruleObject->SetActive(false);
        rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->uiCtrl = ui;
        rule->followCamera = camera;
        rule->ingameMission = mission;
        rule->arrow = arrow;
        rule->EditorLevel = editorLevel;
        rule->MusicList = {"Track1", "Track2"};
        ruleObject->SetActive(true);
        if (step) Step(1, 0.02);
    }

    // Counts the level-ended event for this test.
    int* CountEndings() {
        auto counter = std::make_shared<int>(0);
        endings = counter;
        tokens.push_back(CarParkGameRule::OnGameEnded.Add([counter] { ++*counter; }));
        return counter.get();
    }

    // A vehicle the registry counts as the one controlled.
    engine::GameObject* MakeCurrentCar(engine::Vector3 at) {
        engine::GameObject* car = Create("Car");
        car->transform->SetPosition(at);
        UserVehicles::GetSington()->nowUserCar = car;
        return car;
    }

    engine::Ref<engine::AudioManager> audio;
    engine::Ref<CarParkUICtrl> ui;
    engine::Ref<RecordingDisplay> display;
    engine::Ref<SmoothFollow> camera;
    engine::Ref<InGameMission> mission;
    engine::Ref<MissionArrow> arrow;
    engine::Ref<CarParkGameRule> rule;
    std::shared_ptr<int> endings;
    std::vector<int> tokens;
};

}  // namespace rule_test
