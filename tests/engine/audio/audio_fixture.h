#pragma once
// A world over a small content folder of its own (a sound-group file and copies of the game's
// placeholder sounds), stepped in frames of 50 ms, with a backend that records what it is told.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_system.h"
#include "tests/support/scene_fixture.h"

namespace audiotest {

// Remembers every call and the last state of each voice it was told of.
class RecordingBackend final : public engine::AudioBackend {
public:
    void Start(const engine::AudioVoice& voice) override {
        calls.push_back("start " + std::to_string(voice.id));
        live[voice.id] = voice;
    }
    void Update(const engine::AudioVoice& voice) override { live[voice.id] = voice; }
    void Stop(std::uint64_t id) override {
        calls.push_back("stop " + std::to_string(id));
        live.erase(id);
    }
    void SetListener(const engine::Vector3& position, const engine::Quaternion&, const engine::Vector3& velocity) override {
        listener = position;
        listenerVelocity = velocity;
    }

    std::vector<std::string> calls;
    std::map<std::uint64_t, engine::AudioVoice> live;
    engine::Vector3 listener;
    engine::Vector3 listenerVelocity;
};

class AudioFixture : public testing_support::SceneFixture {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        SceneFixture::SetUp();
        backend = std::make_shared<RecordingBackend>();
        engine::AudioSystem::SetBackend(backend);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::AudioSystem::SetBackend(nullptr);
        std::error_code error;
        if (!contentDir_.empty()) std::filesystem::remove_all(contentDir_, error);
    }

    // A content folder with `soundGroups` as Resources/Audio/sound_groups.json and the game's
    // placeholder sounds beside it; the world is made over it.
    void UseContent(const std::string& soundGroups) {
        contentDir_ = testing_support::MakeTempDir("missions-audio");
        namespace fs = std::filesystem;
        fs::create_directories(contentDir_ + "/Resources/Audio");
        std::ofstream(contentDir_ + "/build.json") << R"({"scenes": []})";
        // The game's other settings files (layers, input axes), so the world starts as the game's.
        for (const auto& entry : fs::directory_iterator(testing_support::SourceDir() + "/content")) {
            if (entry.path().extension() == ".json" && entry.path().filename() != "build.json")
                fs::copy_file(entry.path(), contentDir_ + "/" + entry.path().filename().string());
        }
        std::ofstream(contentDir_ + "/Resources/Audio/sound_groups.json") << soundGroups;
        std::string sounds = testing_support::SourceDir() + "/content/Resources/Audio/";
        for (const char* name : {"click_01", "click_02", "beep", "music_loop", "engine_loop"})
            fs::copy_file(sounds + name + ".wav", contentDir_ + "/Resources/Audio/" + name + ".wav");
        MakeWorld(contentDir_);
    }
    void Frames(int count) { Step(count, kFrame); }
    const std::string& ContentDir() const { return contentDir_; }

    std::shared_ptr<RecordingBackend> backend;

private:
    std::string contentDir_;
};

}  // namespace audiotest
