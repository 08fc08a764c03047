// The plane's hit points and crash: three hits on the upper body start the fire, the explosion 2 s
// later leaves debris, plays "Explo" and shakes the camera, and the level hears of the crash 1 s
// after that; the ground, the player's vehicles and cargo cost nothing; the level's end silences it.
#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/vehicles/aircraft/plane_fixture.h"
#include "vehicles/aircraft/air_craft_state.h"
#include "vehicles/aircraft/airplane_audio.h"

using engine::GameObject;
using State = AirCraftState::HelicoperState;

namespace {

// Drops crates onto a standing plane and follows what its state component makes of the hits. Hit
// points fall from 3 to 0, the state then goes from Land through Destroying to Destroy, and the
// level rule records the time of the crash. The tests move the simulation on with Run and choose
// the run lengths to fall just before or just after a stage is due. The last test drives the
// engine and ends the level directly, without a crash.
class CrashTest : public PlaneFixture {
protected:
    void SetUp() override {
        PlaneFixture::SetUp();
        state = plane->GetComponent<AirCraftState>();
    }
    // A crate dropped onto the plane at `offset` from its centre.
    GameObject* Drop(engine::Vector3 offset, const std::string& tag = "Untagged", const std::string& layer = "") {
        GameObject* crate = Create("Crate");
        crate->SetTag(tag);
        if (!layer.empty()) crate->SetLayer(engine::LayerMask::NameToLayer(layer));
        crate->transform->SetPosition(plane->transform->Position() + offset);
        crate->transform->SetLocalScale({0.6f, 0.6f, 0.6f});
        crate->AddComponent("BoxCollider");
        crate->AddComponent<engine::Rigidbody>()->SetMass(50);
        return crate;
    }
    AirCraftState* state = nullptr;
};

TEST_F(CrashTest, Crash_OnlyHitsOnTheUpperBodyCount) {
    // The first crate is exempt by its layer, the next two by their tags.
    Drop({4, 4, 0.6f}, "Untagged", "Ground");
    Run(1.5);
    Drop({-4, 4, 0.6f}, "Player");
    Run(1.5);
    Drop({-4.5f, 4, 0.6f}, "TruckBody");
    Run(1.5);
    EXPECT_EQ(state->hp, 3) << "ground, the player's vehicles and cargo cost nothing";

    // A solid part of the plane outside the upper body: a crate on it is no hit.
    GameObject* skid = Create("Skid");
    skid->transform->SetParent(plane->transform, false);
    skid->transform->SetLocalPosition({8, 0.5f, 0});
    skid->AddComponent("BoxCollider");
    Run(0.1);
    GameObject* onSkid = Drop({8, 4, 0});
    Run(1.5);
    // The crate starts 4 above the plane's centre. A height between 0.5 and 2 shows that it fell
    // and is being held up, so the unchanged hit points are not due to a miss.
    EXPECT_LT(onSkid->transform->Position().y - plane->transform->Position().y, 2.0f) << "the crate came down onto the skid";
    EXPECT_GT(onSkid->transform->Position().y - plane->transform->Position().y, 0.5f) << "and rests on it";
    EXPECT_EQ(state->hp, 3) << "only the upper body counts";

    // An untagged crate on the wing does cost a point, which shows that the earlier crates were
    // ignored and not just undetected.
    Drop({2.5f, 4, 0.6f});
    Run(1.5);
    EXPECT_EQ(state->hp, 2) << "a crate on the wing is a hit";
    EXPECT_EQ(state->state, State::Land);
}

TEST_F(CrashTest, Crash_ThirdHitBurnsExplodesIntoDebrisAndReportsThreeSecondsLater) {
    Drop({4, 4, 0.6f});
    Run(1.5);
    Drop({-4, 4, 0.6f});
    Run(1.5);
    ASSERT_EQ(state->hp, 1);
    Drop({0, 5, -1.5f});
    // Advances one step at a time, so the moment of the third hit is known to within a step. -1
    // means that no hit came in the 200 steps, and the assertion after the loop then ends the
    // test.
    double fatal = -1;
    for (int i = 0; i < 200 && fatal < 0; ++i) {
        Run(kStep);
        if (state->hp <= 0) fatal = engine::Time::time;
    }
    ASSERT_GE(fatal, 0);
    EXPECT_EQ(state->state, State::Destroying);
    EXPECT_GT(state->center->ChildCount(), 0) << "the fire burns at the centre";

    // 1.9 s after the hit is just short of the 2 s fire; the 0.2 s run below takes it to 2.1 s,
    // past the explosion.
    Run(1.9);
    EXPECT_EQ(state->state, State::Destroying);
    EXPECT_TRUE(plane->ActiveSelf());
    Run(0.2);
    EXPECT_EQ(state->state, State::Destroy);
    EXPECT_FALSE(plane->ActiveSelf());
    EXPECT_FALSE(engine::AudioManager::PlayingSourcesOf("Explo").empty()) << "the explosion is heard";
    EXPECT_TRUE(rule->follow->isShaking) << "and shakes the camera";
    int debris = 0;
    for (engine::Rigidbody* object : engine::FindObjectsOfType<engine::Rigidbody>())
        if (object && object->gameObject->Name() == "Debris") {
            ++debris;
            EXPECT_FLOAT_EQ(object->Mass(), 2000);
            EXPECT_NE(object->gameObject->GetComponent<engine::MeshCollider>(), nullptr);
        }
    EXPECT_EQ(debris, 3);
    EXPECT_TRUE(rule->crashTimes.empty());

    // This brings the time to 3.3 s after the hit. The report is due at 3 s, 2 for the fire and 1
    // after the explosion, and must come once.
    Run(1.2);
    ASSERT_EQ(rule->crashTimes.size(), 1u);
    EXPECT_NEAR(rule->crashTimes[0] - fatal, 3.0, 0.05);
}

TEST_F(CrashTest, Crash_LevelEndSilencesTheEngineAndWind) {
    // The engine is run up first and its source checked as enabled, so that finding it disabled
    // afterwards is the work of the level's end.
    Hold("Vertical_Speed", 1);
    Run(1);
    auto* audio = plane->GetComponent<AirplaneAudio>();
    ASSERT_NE(audio->m_EngineSoundSource, nullptr);
    EXPECT_TRUE(audio->m_EngineSoundSource->Enabled());
    rule->EndLevel();
    EXPECT_FLOAT_EQ(audio->m_AdvancedSetttings.engineMasterVolume, 0);
    EXPECT_FLOAT_EQ(audio->m_AdvancedSetttings.windMasterVolume, 0);
    EXPECT_FALSE(audio->m_EngineSoundSource->Enabled());
    EXPECT_FALSE(audio->m_WindSoundSource->Enabled());
}

}  // namespace
