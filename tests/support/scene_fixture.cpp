#include "tests/support/scene_fixture.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <filesystem>

#include "engine/assets/scene_loader.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/core/scene_manager.h"
#include "engine/math/random.h"

namespace testing_support {

std::string SourceDir() { return MISSIONS_SOURCE_DIR; }

constexpr std::uint32_t kTestRandomSeed = 20261229;

std::string MakeTempDir(const std::string& prefix) {
    auto base = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    std::string pattern = base.string();
    // Never fall back to the shared temporary folder: every fixture deletes its folder at the end.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
    return pattern;
}

void SceneFixture::SetUp() {
    log_ = std::make_unique<engine::LogCapture>();
    engine::Log::SetConsoleEnabled(false);
    dataDir_ = MakeTempDir("missions-test");
    engine::Prefs::Open(dataDir_);
    // Each test starts on the declared defaults; what one test sets never reaches the next.
    engine::Settings::Reset();
    // The simulated ad network fills nothing unless a test scripts it (testing_support::ScriptAds).
    engine::Settings::Set("ads.rewardedFill", false);
    engine::Settings::Set("ads.bannerFill", false);
    engine::Settings::Set("ads.interstitialFill", false);
    // Traffic, ring places and crowds draw random numbers; a fixed start makes every run of a test
    // meet the same world, so a result never depends on the draw.
    engine::Random::InitState(kTestRandomSeed);
    MakeWorld(SourceDir() + "/content");
}

void SceneFixture::MakeWorld(const std::string& contentDir) {
    world_.reset();
    world_ = std::make_unique<engine::World>(contentDir);
}

void SceneFixture::TearDown() {
    world_.reset();
    engine::Settings::Reset();
    engine::Prefs::Close();
    std::error_code error;
    std::filesystem::remove_all(dataDir_, error);
    engine::Log::SetConsoleEnabled(true);
    log_.reset();
}

void SceneFixture::ExpectNothingLoggedAbove(engine::LogLevel highest, std::string_view skip) {
    for (const auto& entry : Logged().Entries()) {
        if (!skip.empty() && entry.message.find(skip) != std::string::npos) continue;
        EXPECT_LE(entry.level, highest) << entry.message;
    }
}

void SceneFixture::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    world_->Loader().Advance();
}

void SceneFixture::Step(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) world_->Step(frameSeconds);
}

void SceneFixture::StepSeconds(double seconds, double frameSeconds) {
    int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    Step(frames, frameSeconds);
}

}  // namespace testing_support
