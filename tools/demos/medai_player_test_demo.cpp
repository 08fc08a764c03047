/*
 * Connects a test screen to two players: LoadVideo gives the chosen path to `videoPlayer`, while
 * the transport, speed and loop controls act on `scrMedia`. A scan fills videoFiles from
 * videoFolder, and entry i belongs to button i, which is how a click finds its file. IsAppOwned
 * stands before both scanning and loading. The input fields only store their text, so an edit
 * takes effect at the next scan or load. Update rewrites the two status texts every frame.
 */
#include "tools/demos/medai_player_test_demo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/promotion/net/promot_cache.h"
#include "services/promotion/views/promot_video_player.h"
#include "tools/screenshot/log_application_path.h"

ENGINE_REGISTER(MedaiPlayerTestDemo)
void MedaiPlayerTestDemo::Reflect(engine::TypeBuilder<MedaiPlayerTestDemo>& t) {
    // LoadVideo and ScanVideoFile are overloaded, so casts choose the version to register. The
    // scan that takes a folder gets a name of its own, ScanVideoFolder.
    t.Field("videoFormats", &MedaiPlayerTestDemo::videoFormats)
        .Field("videoFolder", &MedaiPlayerTestDemo::videoFolder)
        .Field("buttons", &MedaiPlayerTestDemo::buttons)
        .Field("folderInputField", &MedaiPlayerTestDemo::folderInputField)
        .Field("videoFileInputField", &MedaiPlayerTestDemo::videoFileInputField)
        .Field("currentVideoName", &MedaiPlayerTestDemo::currentVideoName)
        .Field("speedList", &MedaiPlayerTestDemo::speedList)
        .Field("infoText", &MedaiPlayerTestDemo::infoText)
        .Field("stateInfoText", &MedaiPlayerTestDemo::stateInfoText)
        .Field("videoSoundMute", &MedaiPlayerTestDemo::videoSoundMute)
        .Field("videoPlayer", &MedaiPlayerTestDemo::videoPlayer)
        .Field("scrMedia", &MedaiPlayerTestDemo::scrMedia)
        .Method("Play", &MedaiPlayerTestDemo::Play)
        .Method("Pause", &MedaiPlayerTestDemo::Pause)
        .Method("Stop", &MedaiPlayerTestDemo::Stop)
        .Method("UnLoad", &MedaiPlayerTestDemo::UnLoad)
        .Method("ToggleInverseLoop", &MedaiPlayerTestDemo::ToggleInverseLoop)
        .Method("NextSpeed", &MedaiPlayerTestDemo::NextSpeed)
        .Method("NormalSpeed", &MedaiPlayerTestDemo::NormalSpeed)
        .Method("SetSpeed", &MedaiPlayerTestDemo::SetSpeed)
        .Method("LoadVideo", static_cast<void (MedaiPlayerTestDemo::*)()>(&MedaiPlayerTestDemo::LoadVideo))
        .Method("ScanVideoFile", static_cast<void (MedaiPlayerTestDemo::*)()>(&MedaiPlayerTestDemo::ScanVideoFile))
        .Method("ScanVideoFolder", static_cast<void (MedaiPlayerTestDemo::*)(const std::string&)>(&MedaiPlayerTestDemo::ScanVideoFile))
        .Method("ChangeToStreamFolder", &MedaiPlayerTestDemo::ChangeToStreamFolder)
        .Method("ChangeToCacheDir", &MedaiPlayerTestDemo::ChangeToCacheDir)
        .Method("ChangeMuteState", &MedaiPlayerTestDemo::ChangeMuteState)
        .Method("FoldEndEditor", &MedaiPlayerTestDemo::FoldEndEditor)
        .Method("FileEndEditor", &MedaiPlayerTestDemo::FileEndEditor);
}

namespace {

namespace fs = std::filesystem;

std::string Flag(bool value) { return value ? "True" : "False"; }

// %g drops trailing zeros, so a speed of 2 reads "2" where std::to_string would give "2.000000".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Now() { return std::to_string(engine::Time::realtimeSinceStartup); }

// Compares whole path components after ".." and links are resolved, so /data/app2 is not inside
// /data/app, though a plain text prefix would say so. The folder itself counts as inside, and an
// empty folder name contains nothing.
bool Inside(const fs::path& path, const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    fs::path base = fs::weakly_canonical(folder, error);
    fs::path target = fs::weakly_canonical(path, error);
    auto [end, _] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    // Reaching the end of `base` means that every one of its components was matched at the start
    // of `target`.
    return end == base.end();
}

}  // namespace

// Without a world the content folder stays empty, which Inside refuses, so only the data and cache
// folders are left to match.
bool MedaiPlayerTestDemo::IsAppOwned(const std::string& path) {
    const std::string content = engine::World::Exists() ? engine::World::Current().ContentDir() : std::string();
    std::string data = engine::Application::PersistentDataPath();
    if (data.empty()) data = engine::Prefs::DataDir();
    return Inside(path, content) || Inside(path, data) || Inside(path, Lumora::PromotCache::CachesDir());
}

void MedaiPlayerTestDemo::Start() {
    // Must come before the scan: it labels the buttons with their numbers, which the scan then
    // replaces with file names or "Null".
    AddButtonsLister();
    ScanVideoFile(LogApplicationPath::CachesDir());
    // The listeners hold a Ref and test it before the call, so one that fires after this component
    // is gone does nothing.
    if (scrMedia) scrMedia->AddLoopPointReached([self = engine::Ref<MedaiPlayerTestDemo>(this)](engine::VideoPlayer* p) {
        if (self) self->OnEnd(p);
    });
    const engine::Ref<MedaiPlayerTestDemo> self(this);
    if (folderInputField) {
        // Set after the scan above, so the field starts with the folder that was really scanned.
        folderInputField->SetText(videoFolder);
        folderInputField->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->FoldEndEditor(text);
        });
    }
    if (videoFileInputField) {
        videoFileInputField->SetText(currentVideoName);
        videoFileInputField->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->FileEndEditor(text);
        });
    }
    if (videoSoundMute) {
        // The toggle takes the player's present mute state without notifying, so setting up the
        // screen doesn't itself change the sound.
        if (scrMedia) videoSoundMute->SetIsOnWithoutNotify(Lumora::PromotVideoPlayer::GetMute(scrMedia.Get()));
        videoSoundMute->onValueChanged.AddListener([self = engine::Ref<MedaiPlayerTestDemo>(this)](bool on) {
            if (self) self->ChangeMuteState(on);
        });
    }
}

void MedaiPlayerTestDemo::AddButtonsLister() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (!button) continue;
        // Captures the button rather than its index; the click handler looks its position up again
        // in `buttons`.
        button->onClick.AddListener([self = engine::Ref<MedaiPlayerTestDemo>(this), target = engine::Ref<engine::Button>(button)] {
            if (self && target) self->OnPlayVideoButtonClick(target.Get());
        });
        if (auto* label = button->GetComponentInChildren<engine::Text>()) label->SetText(std::to_string(i));
    }
}

void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder) {
    if (folderInputField) folderInputField->SetText(videoFolder);
    // A relative folder is one of the content's (scene buttons name them so).
    const bool relative = !folder.empty() && folder.front() != '/';
    // With content in /game/content, "videos" becomes /game/content/videos, while a path starting
    // with "/" is kept. Without a world a relative folder also stays as given.
    videoFolder = relative && engine::World::Exists() ? engine::World::Current().ContentDir() + "/" + folder : folder;
    ScanVideoFile();
    // Written after the scan because the scan may drop a trailing slash from videoFolder.
    if (folderInputField) folderInputField->SetText(videoFolder);
}

// Scans whatever videoFolder holds now, including text typed into the folder field.
void MedaiPlayerTestDemo::ScanVideoFile() {
    // Paths are later joined with a "/" of their own, so a trailing one is taken off here.
    if (!videoFolder.empty() && videoFolder.back() == '/') videoFolder.pop_back();
    // Emptied before the checks, so a refused or missing folder leaves no files from the earlier
    // scan and the buttons turn to "Null".
    videoFiles.clear();
    std::error_code error;
    if (!IsAppOwned(videoFolder)) {
        engine::Log::Warning("ScanVideoFile: " + videoFolder + " is not one of the game's folders; not scanned", this);
    } else if (fs::is_directory(videoFolder, error)) {
        std::vector<std::string> found;
        // The error_code overloads report a failure without throwing; a failed step ends the loop
        // and keeps the names found so far.
        for (fs::directory_iterator it(videoFolder, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            const std::string name = it->path().filename().string();
            // Only the text after the last dot counts, in lower case: "clip.v2.MP4" gives "mp4".
            // Entries of videoFormats must therefore be lower case and have no dot. A name without
            // a dot is passed over.
            size_t dot = name.rfind('.');
            if (dot == std::string::npos) continue;
            std::string extension = name.substr(dot + 1);
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (std::find(videoFormats.begin(), videoFormats.end(), extension) != videoFormats.end()) found.push_back(name);
        }
        // Directory iteration has no set order, so sorting is what keeps a file on the same button
        // from scan to scan. The order is by character code, with "B" before "a".
        std::sort(found.begin(), found.end());
        videoFiles = found;
    }
    engine::Log::Error("ScanVideoFile: " + std::to_string(videoFiles.size()) + " in Folder" + videoFolder + "->" + Now(), this);
    FreshButtonText();
}

// Files beyond the last button stay in videoFiles but can't be reached by a click.
void MedaiPlayerTestDemo::FreshButtonText() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (auto* label = buttons[i]->GetComponentInChildren<engine::Text>())
            label->SetText(i < videoFiles.size() ? videoFiles[i] : "Null");
    }
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(LogApplicationPath::StreamingAssetsPath()); }
void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(LogApplicationPath::CachesDir()); }

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(engine::Button* button) {
    auto it = std::find_if(buttons.begin(), buttons.end(), [&](const auto& each) { return each.Get() == button; });
    size_t index = static_cast<size_t>(it - buttons.begin());
    // A button showing "Null" has a position past the end of videoFiles, so its click is ignored.
    if (it == buttons.end() || index >= videoFiles.size()) return;
    LoadVideo(videoFolder + "/" + videoFiles[index]);
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& videoName) {
    // Checked here as well as in the scan, because LoadVideo() passes currentVideoName, which may
    // be typed text. A refused path returns before the name, the field or the player is touched.
    if (!IsAppOwned(videoName)) {
        engine::Log::Warning("LoadVideo: " + videoName + " is not in one of the game's folders; not played", this);
        return;
    }
    // `videoName` may refer to currentVideoName itself, in which case this is a plain
    // self-assignment.
    currentVideoName = videoName;
    if (videoFileInputField) videoFileInputField->SetText(currentVideoName);
    engine::Log::Info("LoadVideo:" + videoName + " -> " + Now());
    if (videoPlayer) videoPlayer->SetVideoFilePath(videoName);
}

void MedaiPlayerTestDemo::Play() {
    if (!scrMedia) return;
    // After a pause the video starts again from its beginning.
    if (scrMedia->isPaused() && !scrMedia->isPlaying()) scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::Pause() {
    if (scrMedia) scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
    if (scrMedia) scrMedia->Stop();
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
    if (scrMedia) scrMedia->isLooping = !scrMedia->isLooping;
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
    // Kept apart from the player, so NextSpeed and the state text have a speed to work from even
    // when `scrMedia` is not set.
    currentSpeed = speed;
    if (scrMedia) scrMedia->playbackSpeed = speed;
}

// Steps through speedList and wraps: with 0.5, 1, 2, 4 the speed goes from 1 to 2 and from 4 back
// to 0.5. The entries should differ, since the search stops at the first equal one and a repeated
// speed would send the cycle back.
void MedaiPlayerTestDemo::NextSpeed() {
    if (speedList.empty()) return;
    auto it = std::find(speedList.begin(), speedList.end(), currentSpeed);
    // A speed not in the list gives -1, so the step below lands on entry 0.
    long position = it == speedList.end() ? -1 : static_cast<long>(it - speedList.begin());
    SetSpeed(speedList[static_cast<size_t>(position + 1) % speedList.size()]);
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    engine::Log::Error("ChangeMuteState" + Flag(flag) + " -> " + Now(), this);
    Lumora::PromotVideoPlayer::SetMute(scrMedia.Get(), flag);
    FreshAudioSourceState();
}

void MedaiPlayerTestDemo::FreshStateInfo() {
    // Both the text and the player are needed, so with either one unset the text keeps its last
    // content.
    if (!stateInfoText || !scrMedia) return;
    engine::VideoPlayer& media = *scrMedia;
    // The texture may be absent, and then " null" is shown in place of its size.
    std::string texture = media.texture() ? " " + std::to_string(media.texture()->Width()) + "." +
                                                std::to_string(media.texture()->Height())
                                          : " null";
    // The pair after "Duration" is the current frame and the frame count, not seconds.
    stateInfoText->SetText(" ->loop " + Flag(media.isLooping) + " ->Szie :(" + std::to_string(media.width()) + " , " +
                           std::to_string(media.height()) + ")" + " -> texture size" + texture + " ->Speed :" +
                           Number(currentSpeed) + " ->Duration :(" + std::to_string(media.frame()) + " / " +
                           std::to_string(media.frameCount()) + ")" + " \n->State :-> isPlaying " +
                           Flag(media.isPlaying()) + "-> isPaused " + Flag(media.isPaused()) + "-> isPrepared " +
                           Flag(media.isPrepared()));
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
    if (infoText) infoText->SetText(" -> mute :" + Flag(Lumora::PromotVideoPlayer::GetMute(scrMedia.Get())));
}

void MedaiPlayerTestDemo::Update() {
    FreshStateInfo();
    FreshAudioSourceState();
}
