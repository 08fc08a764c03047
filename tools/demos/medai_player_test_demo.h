#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
class VideoPlayer;
}  // namespace engine
namespace Lumora {
class PromotVideoPlayer;
}

// A test screen for the promotion's video playback: one button per video file of a folder, the
// chosen file played through the promotion video player, and play, pause, stop, loop, speed and
// mute on the engine's player with a live text of its state. Only the game's own folders (its
// content, data folder and promotion cache) are scanned and played from.
class MedaiPlayerTestDemo : public engine::Behaviour {
    ENGINE_COMPONENT(MedaiPlayerTestDemo, engine::Behaviour)
public:
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder;
    std::vector<std::string> videoFiles;
    std::vector<engine::Ref<engine::Button>> buttons;
    // Show and edit videoFolder and currentVideoName (taken when the editing ends).
    engine::Ref<engine::InputField> folderInputField;
    engine::Ref<engine::InputField> videoFileInputField;
    std::string currentVideoName = "sample.mp4";
    float currentSpeed = 1;
    std::vector<float> speedList{0.5f, 1, 2, 4};
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> stateInfoText;
    engine::Ref<engine::Toggle> videoSoundMute;
    engine::Ref<Lumora::PromotVideoPlayer> videoPlayer;
    engine::Ref<engine::VideoPlayer> scrMedia;

    void Play();
    void Pause();
    void Stop();
    void UnLoad() { Stop(); }
    void ToggleInverseLoop();
    void NextSpeed();
    void NormalSpeed() { SetSpeed(1); }
    void SetSpeed(float speed);
    void LoadVideo() { LoadVideo(currentVideoName); }
    void LoadVideo(const std::string& videoName);
    void ScanVideoFile();
    void ScanVideoFile(const std::string& folder);
    void ChangeToStreamFolder();
    void ChangeToCacheDir();
    void ChangeMuteState(bool flag);
    void OnPlayVideoButtonClick(engine::Button* button);
    void FoldEndEditor(const std::string& text) { videoFolder = text; }
    void FileEndEditor(const std::string& text) { currentVideoName = text; }
    void OnEnd(engine::VideoPlayer*) {}
    void AddButtonsLister();
    void FreshButtonText();
    void FreshStateInfo();
    void FreshAudioSourceState();
    // Whether a path lies inside one of the game's own folders.
    static bool IsAppOwned(const std::string& path);

    void Start() override;
    void Update() override;
};
