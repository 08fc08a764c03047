// Choosing a level's mission pieces: the kept ones stay, the start moves onto one of the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "levels/world/road_map/level_creator.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;

namespace {

// Builds rows of mission and final pieces, runs the level choice on them and counts by name what
// is left in the scene. A mission piece's position and heading both encode its number, so the
// place where the start ends up tells which piece it was put on. The counts are read right after
// the call with no frame stepped, so the removal has to happen within the call.
class LevelCreatorTest : public testing_support::SceneFixture {
protected:
    LevelCreator* Make(int missions, int finals) {
        auto* creator = Create("Creator")->AddComponent<LevelCreator>();
        for (int i = 0; i < missions; ++i) {
            GameObject* piece = Create("Mission" + std::to_string(i));
            // Piece 4 stands at x = 40 turned by 120 degrees.
            piece->transform->SetPosition({static_cast<float>(i) * 10, 0, 0});
            piece->transform->SetEulerAngles({0, static_cast<float>(i) * 30, 0});
            creator->missionlist.push_back(piece);
        }
        for (int i = 0; i < finals; ++i) creator->finallist.push_back(Create("Final" + std::to_string(i)));
        creator->startpoint = Create("Start")->transform;
        return creator;
    }
    // Counts by name, so pieces left over from an earlier round under the same names would be
    // counted too.
    static int Alive(const std::string& prefix, int count) {
        int alive = 0;
        for (int i = 0; i < count; ++i) alive += GameObject::Find(prefix + std::to_string(i)) ? 1 : 0;
        return alive;
    }
};

TEST_F(LevelCreatorTest, KeepsNumberPiecesAndOneFinalAndStartsOnARemovedOne) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        LevelCreator* creator = Make(7, 3);
        creator->CreartLevel();
        EXPECT_EQ(Alive("Mission", 7), 4) << "the four chosen pieces stay";
        EXPECT_EQ(Alive("Final", 3), 1);
        // The start stood on a piece that is gone now, 2.5 above it and turned as it was.
        engine::Vector3 start = creator->startpoint->Position();
        EXPECT_NEAR(start.y, 2.5f, 1e-4f);
        // A start at x = 40 gives index 4. That piece must be gone, while its heading of 120
        // degrees lives on in the start.
        int index = static_cast<int>(std::lround(start.x / 10));
        ASSERT_TRUE(index >= 0 && index < 7);
        EXPECT_EQ(GameObject::Find("Mission" + std::to_string(index)), nullptr);
        EXPECT_NEAR(creator->startpoint->EulerAngles().y, static_cast<float>(index) * 30, 1e-3f);
        // Entries still in the list read as empty, those of the four surviving pieces included.
        for (auto& piece : creator->missionlist) EXPECT_FALSE(piece);
        // The next seed builds pieces with the same names, so the whole round is cleared first.
        engine::DestroyImmediate(creator->gameObject);
        for (int i = 0; i < 7; ++i)
            if (auto* left = GameObject::Find("Mission" + std::to_string(i))) engine::DestroyImmediate(left);
        for (int i = 0; i < 3; ++i)
            if (auto* left = GameObject::Find("Final" + std::to_string(i))) engine::DestroyImmediate(left);
        engine::DestroyImmediate(GameObject::Find("Start"));
    }
}

TEST_F(LevelCreatorTest, TooFewPiecesChooseNothing) {
    LevelCreator* creator = Make(4, 1);
    creator->CreartLevel();
    EXPECT_EQ(Alive("Mission", 4), 4);
    EXPECT_TRUE(Logged().Contains("LevelCreator: needs more than 4 mission pieces"));
    // The fifth piece meets the mission count, which leaves the empty final list as the only
    // reason to choose nothing. Its name continues the row so that Alive counts it.
    creator->missionlist.push_back(Create("Mission4"));
    creator->finallist.clear();
    creator->CreartLevel();
    EXPECT_EQ(Alive("Mission", 5), 5);
}

}  // namespace
