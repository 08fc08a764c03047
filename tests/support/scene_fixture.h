#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace testing_support {

// A fresh engine world per test over the real content folder (or another one), on the stepped
// clock, with the log captured and the preference store in a temporary folder.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the world; SetUp does it with the project's content. Call again to use another folder.
    void MakeWorld(const std::string& contentDir);
    engine::GameObject* Create(const std::string& name = "GameObject") { return engine::GameObject::Create(name); }
    // Loads a scene at once (as a synchronous load at the end of a frame would).
    void LoadScene(const std::string& name);
    void Step(int frames = 1, double frameSeconds = 1.0 / 60.0);
    // Steps frames of `frameSeconds` until `seconds` of real time have passed.
    void StepSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    std::string DataDir() const { return dataDir_; }
    engine::LogCapture& Logged() { return *log_; }
    // Expects every captured entry at `highest` or below, each failure naming its message; entries
    // whose message holds `skip` (when not empty) are left out.
    void ExpectNothingLoggedAbove(engine::LogLevel highest, std::string_view skip = {});

    std::unique_ptr<engine::World> world_;

private:
    std::unique_ptr<engine::LogCapture> log_;
    std::string dataDir_;
};

// A new empty folder under the system's temporary folder; throws when none can be made.
std::string MakeTempDir(const std::string& prefix);
std::string SourceDir();

}  // namespace testing_support
