#pragma once
#include "framework/data/game_data_access.h"
#include "tests/support/scene_fixture.h"

namespace testing_support {

// A scene fixture whose game data is read afresh from the content on first use, so that data
// another test loaded or changed in the same binary is not seen here. Header only: the support
// library itself links the engine alone.
class GameDataSceneFixture : public SceneFixture {
protected:
    void SetUp() override {
        GameDataAccess::ResetDataManager();
        SceneFixture::SetUp();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        GameDataAccess::ResetDataManager();
    }
};

}  // namespace testing_support
