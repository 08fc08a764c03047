// The shipped career levels in the shipped level scene: every level the game data lists loads
// through the level rule, builds its mission chain from its stored node records (a start, at least
// one target, the win last) and logs no unknown component, field or setting on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/assets/resources.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/assets/texture.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/car_record.h"
#include "framework/data/game_data_access.h"
#include "framework/data/item_record.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "levels/bus/bus_stop_node.h"
#include "levels/easy_template_node.h"
#include "levels/node_start.h"
#include "levels/nodes/guide_point_node.h"
#include "levels/nodes/park_car_node.h"
#include "levels/nodes/park_vehicle_node.h"
#include "levels/people/crowd_spawner.h"
#include "levels/props/hotair_balloon_auto_move.h"
#include "levels/props/light_change.h"
#include "levels/props/random_material.h"
#include "levels/props/scene_sound_play.h"
#include "levels/props/set_parent.h"
#include "levels/props/trash_random.h"
#include "levels/success_node.h"
#include "tests/levels/content/career_level_fixture.h"

namespace {

class CareerLevelContentTest : public career_levels::CareerLevelFixture {
protected:
    // Content faults (unknown types, fields, references, resources, settings) are warnings or
    // errors; a level plays without any.
    void ExpectNoContentFaults() { ExpectNothingLoggedAbove(engine::LogLevel::Info); }
};

TEST_F(CareerLevelContentTest, CareerLevelEnd_LeavesTheClockAndMusicAloneWithoutAnAchievementCounter) {
    // Nothing in a career run feeds the achievements, so its scene has no counter to bank, and
    // ending the run (a failure too) neither stops the music nor the clock.
    StartLevel(1);
    EXPECT_EQ(Find("AchievementManager"), nullptr);
    ASSERT_NE(Rule(), nullptr);
    const float before = Rule()->time;
    Rule()->OnGameEnd();
    EXPECT_EQ(Rule()->gameState, CarParkGameRule::GameState::stop);
    EXPECT_TRUE(Rule()->decreaseTime);
    Step(30, 0.02);
    EXPECT_LT(Rule()->time, before) << "the clock still runs";
}

TEST_F(CareerLevelContentTest, EveryCareerLevelLoadsWithStartTargetsAndWin) {
    for (int n = 1; n <= career_levels::kCareerLevelCount; ++n) {
        SCOPED_TRACE("Level" + std::to_string(n));
        Logged().Clear();
        StartLevel(n);
        CarParkGameRule* rule = CarParkGameRule::single.Get();
        ASSERT_NE(rule, nullptr);
        ASSERT_NE(rule->levelData, nullptr);
        EXPECT_EQ(rule->levelData->Key, "CareerMode_Level" + std::to_string(n));
        EXPECT_NEAR(rule->time, rule->levelData->GetTime(), 0.1) << "the clock starts at the level's time";
        ASSERT_NE(rule->levelRoot, nullptr) << "no content at Level/Career/Level" << n;

        engine::Transform* mission = Mission();
        ASSERT_NE(mission, nullptr);
        ASSERT_GE(mission->ChildCount(), 3);
        EXPECT_NE(mission->GetChild(0)->gameObject->GetComponent<NodeStart>(), nullptr);
        EXPECT_NE(mission->GetChild(mission->ChildCount() - 1)->gameObject->GetComponent<SuccessNode>(), nullptr);
        int targets = 0;
        for (engine::Transform* step : mission->Children()) {
            engine::GameObject* node = step->gameObject;
            if (career_levels::IsTargetStep(node)) ++targets;
        }
        EXPECT_GE(targets, 1);

        // Each step got its record's settings: its name, and for a bay its hold time (also given
        // to the bay).
        auto* records = mission->gameObject->GetComponent<EasyTemplateNode>();
        ASSERT_NE(records, nullptr);
        ASSERT_EQ(records->nodeList.size(), static_cast<size_t>(mission->ChildCount()));
        for (size_t i = 0; i < records->nodeList.size(); ++i) {
            engine::GameObject* node = mission->GetChild(static_cast<int>(i))->gameObject;
            for (const EasyTemplateStringData& setting : records->nodeList[i].exData) {
                if (setting.Name == "nodeName") {
                    EXPECT_EQ(node->Name().rfind(setting.value, 0), 0u) << node->Name();
                }
                if (setting.Name != "keepTime") continue;
                auto* park = node->GetComponent<ParkCarNode>();
                ASSERT_NE(park, nullptr) << node->Name();
                EXPECT_FLOAT_EQ(park->keepTime, std::stof(setting.value)) << node->Name();
                EXPECT_FLOAT_EQ(park->parckAre->completeTime, park->keepTime) << node->Name();
            }
        }

        // The chain is under way: the start has run and the level has a vehicle to drive.
        StepSeconds(0.5);
        EXPECT_NE(PlayerTruck(), nullptr);
        ExpectNoContentFaults();
    }
}

// Each mode keeps only its own display, HUD and world root; the others' are gone before the
// level's first frame ends, so no mode's root runs in another mode's level.
TEST_F(CareerLevelContentTest, OnlyTheCurrentModesObjectLivesInTheLevelScene) {
    const char* const modeObjects[] = {"Mode1_Career", "Mode2_SmallCar", "Mode3_Truck",
                                       "Mode4_Forklift", "Mode5_Plane", "Mode6_ConstructionCrane"};
    for (int mode = 1; mode <= 6; ++mode) {
        SCOPED_TRACE("Mode" + std::to_string(mode));
        Logged().Clear();
        Main::Sington()->SetNowMode(mode);
        LoadScene("ingame");
        Step(3, 0.02);
        for (int other = 1; other <= 6; ++other) {
            engine::GameObject* object = Find(modeObjects[other - 1]);
            if (other == mode) {
                ASSERT_NE(object, nullptr);
                EXPECT_TRUE(object->ActiveInHierarchy());
                EXPECT_NE(object->transform->Find("Root"), nullptr);
            } else {
                EXPECT_TRUE(object == nullptr || object->IsDestroyRequested()) << modeObjects[other - 1];
            }
        }
        CarParkGameRule* rule = Rule();
        ASSERT_NE(rule, nullptr);
        if (mode == 6) {
            // The crane free mode starts on one of its story levels 20 to 39 and counts up.
            ASSERT_NE(rule->levelRoot, nullptr);
            std::string name = rule->levelRoot->Name();
            EXPECT_EQ(name.rfind("Level", 0), 0u) << name;
            int n = std::stoi(name.substr(5));
            EXPECT_GE(n, 20);
            EXPECT_LE(n, 39);
            EXPECT_FALSE(rule->decreaseTime);
        } else if (mode != 1) {
            EXPECT_EQ(rule->levelRoot, nullptr) << "the other modes bring their content with their root";
        }
        ExpectNoContentFaults();
    }
}

TEST_F(CareerLevelContentTest, DrivenTruckWearsThePaintAndWheelsBoughtInTheGarage) {
    // Each career truck starts in its own factory colour; a bought paint and rim follow its record.
    struct Case {
        std::string car, paint, wheel;
    };
    const Case cases[] = {{"Truck1", "car1_Paint1", "car1_Wheel1"}, {"Truck2", "car2_Paint3", "car2_Wheel4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car);
        auto car = GameDataAccess::TryGetCustom<CarRecord>(c.car);
        ASSERT_NE(car, nullptr);
        car->SetNowpaint(GameDataAccess::TryGetCustom<ItemRecord>(c.paint));
        car->SetNowwheel(GameDataAccess::TryGetCustom<ItemRecord>(c.wheel));
        Main::Sington()->GetUserData()->SetNowcar(c.car);
        Main::Sington()->GetNowModeData(false)->SetNowCar(car);
        StartLevel(1);
        StepSeconds(1);
        engine::GameObject* truck = PlayerTruck();
        ASSERT_NE(truck, nullptr);
        ASSERT_EQ(truck->Name().rfind(c.car, 0), 0u) << truck->Name();
        engine::Transform* cab = truck->transform->Find("Visual/Cab");
        engine::Transform* rim = truck->transform->Find("WheelMesh0L/Rim");
        ASSERT_NE(cab, nullptr);
        ASSERT_NE(rim, nullptr);
        engine::Color paint = car->GetNowpaint()->GetPaintcolor();
        engine::Color worn = cab->gameObject->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetMainColor();
        EXPECT_NEAR(worn.r, paint.r, 1e-3f);
        EXPECT_NEAR(worn.g, paint.g, 1e-3f);
        EXPECT_NEAR(worn.b, paint.b, 1e-3f);
        EXPECT_FALSE(paint.r == 1 && paint.g == 1 && paint.b == 1) << "not the plain white of no paint";
        engine::Texture2D* rimTexture =
            rim->gameObject->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetTexture("_MainTex");
        EXPECT_EQ(rimTexture,
                  engine::Resources::Load<engine::Texture2D>("CarTex/" + car->GetNowwheel()->GetResouce()));
        EXPECT_NE(rimTexture, nullptr);
    }
}

TEST_F(CareerLevelContentTest, YardEdgesAreDressedOutsideThePlayArea) {
    // Pavement, a fence on every side, buildings, trees and a skyline stand around the yard, none
    // of them solid and none inside the play area (x -100..100, z -60..160), so no level changes.
    StartLevel(1);
    engine::GameObject* dressing = Find("Dressing");
    ASSERT_NE(dressing, nullptr);
    int buildings = 0, trees = 0, fences = 0, skyline = 0, merged = 0;
    for (engine::Transform* part : dressing->transform->Children()) {
        const std::string& name = part->gameObject->Name();
        // The pieces are drawn merged, a mesh per material and cell of the ground held at the
        // dressing's own place: none reaches from the west side's buildings to the east side's.
        if (name.rfind("Combined Mesh", 0) == 0) {
            ++merged;
            engine::Bounds bounds = part->gameObject->GetComponent<engine::MeshRenderer>()->WorldBounds();
            EXPECT_FALSE(bounds.Min().x < -110 && bounds.Max().x > 110) << name << " spans the whole yard";
            continue;
        }
        EXPECT_EQ(part->gameObject->GetComponent("MeshRenderer"), nullptr) << name << " drawn on its own";
        buildings += name.rfind("Building", 0) == 0;
        trees += name.rfind("Crown", 0) == 0;
        fences += name.rfind("Fence", 0) == 0 && name.find("Rail") != std::string::npos;
        skyline += name.rfind("Skyline", 0) == 0;
        EXPECT_EQ(part->gameObject->GetComponent("BoxCollider"), nullptr) << name;
        engine::Vector3 at = part->Position();
        bool inside = std::fabs(at.x) < 100 && at.z > -60 && at.z < 160;
        EXPECT_FALSE(inside && name.rfind("Pavement", 0) != 0 && name.rfind("Fence", 0) != 0) << name << " in the yard";
    }
    EXPECT_GE(buildings, 10);
    EXPECT_GE(trees, 10);
    EXPECT_EQ(fences, 4);
    EXPECT_GE(skyline, 6);
    EXPECT_GE(merged, 1);
    EXPECT_LT(merged * 2, static_cast<int>(dressing->transform->Children().size())) << "pieces merged";
}

TEST_F(CareerLevelContentTest, FirstLevel_HasOnlookersBesideTheRoadAndBalloonsInTheSky) {
    // The crowd stands to the right of the road, clear of the truck's way (x -6..6); the balloons
    // drift in the north sky, painted from their list, casting no shadow.
    StartLevel(1);
    ExpectNoContentFaults();
    engine::GameObject* crowd = Find("Crowd");
    ASSERT_NE(crowd, nullptr);
    auto* spawner = crowd->GetComponent<CrowdSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->spawnedObjects.size(), 10u);
    for (const auto& figure : spawner->spawnedObjects) {
        ASSERT_NE(figure, nullptr);
        EXPECT_GT(figure->transform->Position().x, 12) << "off the road";
        EXPECT_EQ(figure->GetComponentInChildren<engine::Collider>(), nullptr) << "nothing to run into";
    }
    engine::GameObject* light = Find("CrowdLight");
    ASSERT_NE(light, nullptr);
    EXPECT_NE(light->GetComponent<LightChange>(), nullptr);
    int balloons = 0;
    for (auto* move : engine::FindObjectsOfType<HotairBalloonAutoMove>()) {
        ++balloons;
        EXPECT_GT(move->transform->Position().y, 15);
        EXPECT_EQ(move->bolloonPositions.size(), 4u);
        auto* paint = move->GetComponentInChildren<RandomMaterial>();
        ASSERT_NE(paint, nullptr);
        auto* envelope = paint->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(envelope->SharedMaterial(), paint->colorfulMaterial[static_cast<size_t>(paint->id)].Get());
        EXPECT_EQ(envelope->shadowCastingMode, engine::Renderer::ShadowCastingMode::Off);
    }
    EXPECT_EQ(balloons, 2);
}

TEST_F(CareerLevelContentTest, BusLevels_HaveCrowdsStandingAndPassersByWalkingBesideEveryStop) {
    // Beside each stop, beyond its shelter on the right (the road runs along z there): a standing
    // crowd facing the stop and two passers-by pacing the pavement. None has a collider, and none
    // stands on the road between the stops.
    for (int n : {13, 24, 30, 40}) {  // the bus routes of scripts/make_career_levels.py
        SCOPED_TRACE("Level" + std::to_string(n));
        Logged().Clear();
        StartLevel(n);
        std::vector<engine::Vector3> stops;
        for (engine::Transform* step : Mission()->Children())
            if (step->gameObject->GetComponent<BusStopNode>())
                stops.push_back(career_levels::BayOf(step->gameObject)->transform->Position());
        ASSERT_GE(stops.size(), 2u);
        ExpectNoContentFaults();
        auto nearestStop = [&](engine::Vector3 at) {
            engine::Vector3 best = stops.front();
            for (auto stop : stops)
                if ((stop - at).Magnitude() < (best - at).Magnitude()) best = stop;
            return best;
        };
        std::vector<CrowdSpawner*> crowds = engine::FindObjectsOfType<CrowdSpawner>();
        EXPECT_EQ(crowds.size(), 2 * stops.size()) << "two groups a stop";
        for (CrowdSpawner* crowd : crowds) {
            ASSERT_GE(crowd->spawnedObjects.size(), 4u);
            for (const auto& figure : crowd->spawnedObjects) {
                ASSERT_NE(figure, nullptr);
                engine::Vector3 at = figure->transform->Position();
                engine::Vector3 stop = nearestStop(at);
                EXPECT_GT(at.x - stop.x, 12) << "beyond the shelter, off the road";
                EXPECT_LT((at - stop).Magnitude(), 45);
                EXPECT_EQ(figure->GetComponentInChildren<engine::Collider>(), nullptr);
                engine::Vector3 towards = crowd->transform->Position() - at;
                EXPECT_GT(engine::Vector3::Dot(figure->transform->Forward(), towards.Normalized()), 0.99f)
                    << "faces the stop";
            }
        }
        std::vector<engine::Transform*> walkers;
        std::vector<engine::Vector3> from;
        for (engine::Transform* group : Rule()->levelRoot->transform->Children())
            if (group->gameObject->Name() == "StopPeople")
                for (engine::Transform* part : group->Children())
                    if (engine::Transform* walker = part->Find("Walker")) {
                        walkers.push_back(walker);
                        from.push_back(walker->Position());
                    }
        ASSERT_EQ(walkers.size(), 2 * stops.size()) << "two passers-by a stop";
        Step(100, 0.02);
        for (size_t k = 0; k < walkers.size(); ++k) {
            engine::Vector3 moved = walkers[k]->Position() - from[k];
            engine::Vector3 stop = nearestStop(walkers[k]->Position());
            EXPECT_GT(moved.Magnitude(), 1.5f) << "walks on at about a metre a second";
            EXPECT_LT(std::fabs(moved.x), 0.01f) << "along the pavement";
            EXPECT_GT(walkers[k]->Position().x - stop.x, 10) << "behind the shelter";
            EXPECT_EQ(walkers[k]->GetComponentInChildren<engine::Collider>(), nullptr);
            auto* legs = walkers[k]->gameObject->GetComponent<engine::Animator>();
            ASSERT_NE(legs, nullptr);
            EXPECT_TRUE(legs->IsInState("IdleWalk")) << legs->CurrentStateName();
        }
    }
}

TEST_F(CareerLevelContentTest, RubbishBesideTheRoadsAndInTheDepotsAndAHarbourThatLapsWhileTheLevelRuns) {
    // Rubbish piles as the level tool left them: in a depot ("...Factory") the chosen look itself
    // shows; beside a road every look stays hidden and a loose copy of the chosen one stands at the
    // scene's top level by the pile. The haul levels' harbour plays its water sound.
    int roadside = 0, depot = 0, harbours = 0;
    for (int n : {2, 4, 18, 35}) {  // two straight runs and the trailer hauls
        SCOPED_TRACE("Level" + std::to_string(n));
        Logged().Clear();
        StartLevel(n);
        std::vector<TrashRandom*> piles = engine::FindObjectsOfType<TrashRandom>();
        std::vector<SceneSoundPlay*> sounds = engine::FindObjectsOfType<SceneSoundPlay>();
        EXPECT_GE(piles.size(), 3u);
        ExpectNoContentFaults();
        for (TrashRandom* pile : piles) {
            ASSERT_EQ(pile->trashTypes.size(), pile->transform->ChildCount()) << "its looks are its children";
            ASSERT_GE(pile->randomIndex, 0);
            ASSERT_LT(pile->randomIndex, static_cast<int>(pile->trashTypes.size()));
            for (size_t k = 0; k < pile->trashTypes.size(); ++k)
                EXPECT_EQ(pile->trashTypes[k].Get(), pile->transform->GetChild(static_cast<int>(k))->gameObject);
            engine::GameObject* chosen = pile->trashTypes[static_cast<size_t>(pile->randomIndex)].Get();
            EXPECT_EQ(pile->GetComponentInChildren<engine::Collider>(), nullptr) << "nothing to crash into";
            if (pile->transform->Parent()->gameObject->Name().find("Factory") != std::string::npos) {
                ++depot;
                for (const auto& look : pile->trashTypes) EXPECT_EQ(look->ActiveSelf(), look.Get() == chosen);
                continue;
            }
            ++roadside;
            for (const auto& look : pile->trashTypes) EXPECT_FALSE(look->ActiveSelf());
            EXPECT_GT(std::fabs(pile->transform->Position().x), 7) << "beside the road, off the truck's way";
            int loose = 0;
            for (SetParent* detached : engine::FindObjectsOfType<SetParent>())
                if (detached->gameObject->Name() == chosen->Name() &&
                    (detached->transform->Position() - pile->transform->Position()).Magnitude() < 0.01f) {
                    ++loose;
                    EXPECT_EQ(detached->transform->Parent(), nullptr) << "at the scene's top level";
                    EXPECT_TRUE(detached->gameObject->ActiveInHierarchy());
                    EXPECT_EQ(detached->transform->ChildCount(), chosen->transform->ChildCount());
                }
            EXPECT_EQ(loose, 1) << "the chosen look stands by the pile";
        }
        for (SceneSoundPlay* sound : sounds) {
            ++harbours;
            EXPECT_EQ(sound->soundName, "Water_OceanLoop");
            EXPECT_NE(sound->transform->Find("Water"), nullptr) << "the sound plays by the water";
        }
        if (!sounds.empty()) {
            std::vector<engine::AudioSource*> playing = engine::AudioManager::PlayingSourcesOf("Water_OceanLoop");
            ASSERT_EQ(playing.size(), 1u);
            EXPECT_TRUE(playing.front()->loop);
            Step(100, 0.02);
            EXPECT_EQ(engine::AudioManager::PlayingSourcesOf("Water_OceanLoop").size(), 1u) << "it keeps lapping";
        }
    }
    EXPECT_GE(roadside, 6);
    EXPECT_GE(depot, 4);
    EXPECT_GE(harbours, 2);
    // Leaving the level silences the water.
    LoadScene("Garage");
    Step(3, 0.02);
    EXPECT_TRUE(engine::AudioManager::PlayingSourcesOf("Water_OceanLoop").empty());
}

}  // namespace
