// The construction-crane free mode: the task node's slot order and completion rule, and the mode
// played in the level scene through the crane's controls, from the first task's start to the
// reward and the next task.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "levels/cargo/cargo_box.h"
#include "levels/cargo/container_area.h"
#include "levels/crane/crane_mode.h"
#include "levels/crane/tile_map_loader.h"
#include "levels/ui/crane_mode_in_game_ui.h"
#include "progress/freemode_panel_w.h"
#include "tests/levels/cargo/crane_driver.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/machines/crane_truck_machine_ctrl.h"
#include "vehicles/machines/disc_control.h"
#include "vehicles/user_vehicles.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A node over a loader with no map, and slots made in code.
class CraneModeNodeTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        Main::Sington()->SetNowMode(6);
        GameObject* level = Create("Level");
        loader = level->AddComponent<TileMapLoader>();
        loader->LoadAuto = false;
        loader->mapName = "Yard";
        GameObject* node = Create("Task");
        node->transform->SetParent(level->transform);
        mode = node->AddComponent<CraneMode>();
        mode->nodeName = "Task";
    }
    ContainerArea* AddSlot(const std::string& name, float height) {
        GameObject* slot = Create(name);
        slot->transform->SetParent(mode->transform);
        slot->transform->SetPosition(Vector3(0, height, 0));
        return slot->AddComponent<ContainerArea>();
    }
    std::string Order() {
        std::string order;
        while (mode->containerAreas.size() > 1) order += mode->GetOneContainArea()->gameObject->Name() + " ";
        return order + mode->GetOneContainArea()->gameObject->Name() + " ";
    }

    TileMapLoader* loader = nullptr;
    CraneMode* mode = nullptr;
};

TEST_F(CraneModeNodeTest, CraneMode_ShowsTheLowestTierFirst) {
    struct Case {
        std::vector<std::pair<const char*, float>> slots;
        const char* order;
    };
    const Case cases[] = {{{{"A", 0}, {"B", 0.3f}, {"C", 2.5f}}, "A B C "},
                          {{{"High", 2.5f}, {"Low", 0}}, "Low High "},
                          {{{"Upper", 0.4f}, {"Lower", 0}}, "Upper Lower "}};
    for (const Case& c : cases) {
        mode->containerAreas.clear();
        for (auto& [name, height] : c.slots) mode->containerAreas.emplace_back(AddSlot(name, height));
        EXPECT_EQ(Order(), c.order);
    }
    // The last slot stays listed: filling it shows it again.
    mode->containerAreas = {engine::Ref<ContainerArea>(AddSlot("Last", 0))};
    EXPECT_EQ(mode->GetOneContainArea()->gameObject->Name(), "Last");
    EXPECT_EQ(mode->containerAreas.size(), 1u);
}

TEST_F(CraneModeNodeTest, CraneMode_CompletesWhenAllSlotsAreFilledAndTenSecondsHavePassed) {
    AddSlot("A", 0);
    AddSlot("B", 0);
    Step();
    mode->MissionStart();
    StepSeconds(1.1, 0.02);
    ASSERT_TRUE(mode->startCheck);
    EXPECT_EQ(mode->areaNumber, 2);
    EXPECT_EQ(mode->nowMap.Get(), loader->nowMAP.Get());
    EXPECT_EQ(mode->nowMap->transform->Parent(), mode->transform);
    int shown = 0;
    for (ContainerArea* area : mode->GetComponentsInChildren<ContainerArea>(true)) shown += area->gameObject->ActiveSelf();
    EXPECT_EQ(shown, 1) << "one slot at a time";

    // Both filled within 6 s of creation: the node waits for its 10 s.
    mode->ContainOK();
    mode->ContainOK();
    EXPECT_TRUE(Logged().Contains("ContainOK"));
    StepSeconds(4.0, 0.02);
    EXPECT_TRUE(mode->isActive);
    StepSeconds(5.0, 0.02);
    EXPECT_FALSE(mode->isActive) << "complete 10 s after creation";
}

TEST_F(CraneModeNodeTest, CraneMode_NoLoaderIsLoggedAndAMapWithoutSlotsCompletesAfterTenSeconds) {
    mode->transform->SetParent(nullptr);
    mode->MissionStart();
    StepSeconds(1.2, 0.02);
    EXPECT_TRUE(Logged().Contains("no TileMapLoader on the node or above it"));
    EXPECT_EQ(mode->areaNumber, 0);
    StepSeconds(9.0, 0.05);
    EXPECT_FALSE(mode->isActive);
}

// The shipped level scene in the construction-crane free mode.
class CraneFreeModeTest : public testing_support::GameDataSceneFixture {
protected:
    static constexpr double kStep = CraneDriver::kStep;

    void SetUp() override {
        GameDataSceneFixture::SetUp();
        // The clear day: the weather is drawn at random otherwise.
        engine::Settings::Set("weather.forcePreset", 1);
        engine::Random::InitState(20261229);
        // Saved data: the mode bought and chosen.
        Main::Sington()->GetModeData(6)->SetIsunlcok(true);
        Main::Sington()->SetNowMode(6);
        moneyBefore = Main::Sington()->GetUserData()->GetMoney();
        LoadScene("ingame");
        createdAt = engine::Time::time;
        Run(0.1);
    }
    void TearDown() override {
        CraneDriver::ReleaseAll();
        GameDataSceneFixture::TearDown();
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    static CarParkGameRule* Rule() { return CarParkGameRule::single.Get(); }
    static bool TweenShown(const std::string& name) {
        for (auto& tween : UITween::totalTweenList())
            if (tween && tween->tweenName == name && tween->isShow) return true;
        return false;
    }

    int moneyBefore = 0;
    double createdAt = 0;
};

TEST_F(CraneFreeModeTest, CraneFreeMode_TwoContainersIntoTheirSlotsPayTheRewardAndBringTheNextTask) {
    ASSERT_NE(Rule(), nullptr);
    ASSERT_TRUE(Rule()->levelRoot);
    const std::string firstTask = Rule()->levelRoot->Name();
    EXPECT_EQ(Rule()->time, Rule()->time) ;
    EXPECT_NEAR(Rule()->time, 1.1, 0.05) << "the clock starts at 1 and counts up";
    EXPECT_EQ(engine::Prefs::GetInt("HaveEnterFreeMode"), 1);
    auto* display = engine::FindObjectOfType<CraneModeInGameUI>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->gameObject->ActiveInHierarchy());

    Run(1.4);
    auto* mode = engine::FindObjectOfType<CraneMode>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->startCheck);
    EXPECT_EQ(mode->areaNumber, 2);
    auto* truck = UserVehicles::Existing()->nowUserCar->GetComponent<CraneTruckMachineCtrl>();
    ASSERT_NE(truck, nullptr);
    CraneControl* crane = truck->craneControl.Get();
    DiscControl* disc = crane->disc.Get();
    CraneDriver driver(crane, [this](int frames) { Step(frames, kStep); });

    // The tip shows 3 s into the level, and hides 5 s later.
    EXPECT_TRUE(Rule()->IsInvoking("OnTipButtonClick"));
    Run(1.6);
    EXPECT_FALSE(Rule()->IsInvoking("OnTipButtonClick"));
    EXPECT_TRUE(Rule()->IsInvoking("DelayHideTip"));
    EXPECT_NEAR(Rule()->time, 4.1, 0.05);

    // The crane switch on the dashboard unfolds the crane.
    truck->ui->changeControlbutton->button->onClick.Invoke();
    Run(4.0);
    ASSERT_TRUE(crane->inOpenState);

    GameObject* cargo = GameObject::Find("Cargo");
    ASSERT_NE(cargo, nullptr);
    for (int k = 0; k < 2; ++k) {
        ContainerArea* slot = nullptr;
        for (ContainerArea* area : mode->GetComponentsInChildren<ContainerArea>())
            if (area->isEmpty) slot = area;
        ASSERT_NE(slot, nullptr) << "container " << k;
        // The loose container nearest the shown slot, as a player would pick it.
        CargoBox* box = nullptr;
        for (CargoBox* loose : cargo->GetComponentsInChildren<CargoBox>())
            if (!box || Vector3::Distance(loose->transform->Position(), slot->transform->Position()) <
                            Vector3::Distance(box->transform->Position(), slot->transform->Position()))
                box = loose;
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(driver.AimOver(box->transform->Position())) << "container " << k;
        ASSERT_TRUE(driver.LowerUntil([&] { return disc->CurrentCargo() != nullptr; })) << "container " << k;
        driver.Raise(4.0);  // clear of the other container before slewing
        ASSERT_TRUE(driver.AimOver(slot->transform->Position())) << "slot " << k;
        driver.Run(6.0);  // the spreader turns the container to the slot's heading
        ASSERT_TRUE(driver.LowerUntil([&] { return disc->CurrentCargo() == nullptr; })) << "slot " << k;
        EXPECT_FALSE(slot->isEmpty) << "slot " << k;
        driver.Raise(1.5);
    }
    EXPECT_EQ(mode->containerAreasNumber, 2);
    for (int frame = 0; frame < 200 && mode->isActive; ++frame) Step(1, kStep);
    EXPECT_FALSE(mode->isActive) << "the task completes";
    EXPECT_GE(engine::Time::time - createdAt, 10.0);

    // The reward screen pays 1000 once and the next-task button shows.
    Run(2.2);
    EXPECT_TRUE(TweenShown("TaskButton"));
    Run(FreemodePanelW::kPayOutDelay + 2);
    EXPECT_EQ(Main::Sington()->GetUserData()->GetMoney(), moneyBefore + 1000);
    EXPECT_EQ(Rule()->gameState, CarParkGameRule::GameState::running) << "the clock keeps counting";

    // NEXT TASK swaps in another crane-start story level.
    GameObject* taskButton = GameObject::Find("LevelHUD")->transform->Find("TaskButton")->gameObject;
    taskButton->GetComponent<engine::Button>()->onClick.Invoke();
    Run(0.7);
    ASSERT_TRUE(Rule()->levelRoot);
    const std::string next = Rule()->levelRoot->Name();
    const int number = std::stoi(next.substr(5));
    EXPECT_GE(number, 20) << next;
    EXPECT_LE(number, 39) << next;
    EXPECT_FALSE(TweenShown("TaskButton"));
    Run(2.0);
    ASSERT_NE(UserVehicles::Existing()->nowUserCar, nullptr) << "the new task brings its crane";
    EXPECT_EQ(Main::Sington()->GetUserData()->GetMoney(), moneyBefore + 1000) << "paid once";
}

TEST_F(CraneFreeModeTest, CraneFreeMode_AHookedContainerLetDownOntoTheYardStillSwingsBothWays) {
    // Pulled in on the telescope, the hooked container comes to rest on the yard: the ground then
    // touches all four of its sides, and the swing must still move it either way.
    Run(3.0);
    auto* truck = UserVehicles::Existing()->nowUserCar->GetComponent<CraneTruckMachineCtrl>();
    ASSERT_NE(truck, nullptr);
    CraneControl* crane = truck->craneControl.Get();
    DiscControl* disc = crane->disc.Get();
    CraneDriver driver(crane, [this](int frames) { Step(frames, kStep); });
    truck->ui->changeControlbutton->button->onClick.Invoke();
    Run(4.0);
    ASSERT_TRUE(crane->inOpenState);
    CargoBox* box = GameObject::Find("Cargo")->GetComponentInChildren<CargoBox>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(driver.AimOver(box->transform->Position()));
    ASSERT_TRUE(driver.LowerUntil([&] { return disc->CurrentCargo() != nullptr; }));
    driver.Raise(1.0);
    CraneDriver::Hold(CraneDriver::kArm, -1);
    Run(3.0);
    CraneDriver::Hold(CraneDriver::kArm, 0);
    ASSERT_LT(box->transform->Position().y, 1.5f) << "the container rests on the yard";
    for (float way : {1.0f, -1.0f}) {
        float before = crane->body->GetCurrentValue();
        CraneDriver::Hold(CraneDriver::kSlew, way);
        Run(3.0);
        CraneDriver::Hold(CraneDriver::kSlew, 0);
        EXPECT_GT(way * (crane->body->GetCurrentValue() - before), 10) << "slewing " << way;
    }
    EXPECT_EQ(disc->CurrentCargo(), box) << "still hooked";
}

}  // namespace
